/*
 * Runs the game in an SDL window. Create opens the video subsystem, the window and the render
 * device in that order, and the destructor undoes them in reverse. Each PumpEvents call turns the
 * waiting SDL events into Input calls and runtime notices. NextDelta measures the time step and
 * stamps the frame's start, and WaitForNextFrame sleeps out the rest of the frame from that stamp,
 * so NextDelta has to come first. The device's output size sets both the screen resolution and the
 * scale of pointer positions.
 */
#include "engine/app/WindowDriver.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>

#include "engine/app/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderDevice.h"

namespace Engine {
namespace {
// The letter, digit and function key ranges are mapped by offset, so the matching KeyCode values
// must stay consecutive: SDLK_c is two past SDLK_a and becomes KeyCode::A + 2. A key without a
// mapping gives None, which PumpEvents drops.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    default:
        return KeyCode::None;
    }
}

// SDL numbers the buttons left 1, middle 2, right 3, while Input is given left 0, right 1, middle
// 2.
int MapButton(Uint8 b) {
    return b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : 0;
}

void StartText() {
    SDL_StartTextInput();
}
void StopText() {
    SDL_StopTextInput();
}
} // namespace

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // from_chars takes no leading space or plus sign, and the end check makes it use up the whole
    // piece. In "1280x720x2" the second piece is "720x2", where parsing stops at the x, so the
    // size is refused.
    auto parse = [](std::string_view s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && out > 0 && out <= 16384;
    };
    return parse(std::string_view(text).substr(0, x), width) &&
           parse(std::string_view(text).substr(x + 1), height);
}

std::unique_ptr<WindowDriver> WindowDriver::Create(const LaunchOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("No video: ") + SDL_GetError());
        return nullptr;
    }
    int w = Screen::kDefaultWidth, h = Screen::kDefaultHeight;
    if (auto size = options.Get("window"); size && !ParseWindowSize(*size, w, h))
        Log::Warning("--window wants WIDTHxHEIGHT; using 1280x720");
    SDL_Window* window = SDL_CreateWindow("Lantervale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Warning(std::string("No window: ") + SDL_GetError());
        // From here on, each failure has to close what the steps before it opened, because no
        // driver exists yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    auto device = SdlRenderDevice::ForWindow(window, true, options.Has("software"));
    if (!device) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    auto driver = std::unique_ptr<WindowDriver>(new WindowDriver());
    driver->m_window = window;
    driver->m_device = std::move(device);
    // Now() counts from this moment, so the driver's clock starts near zero and the first
    // NextDelta measures the time since here.
    driver->m_start = SDL_GetPerformanceCounter();
    driver->m_frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Text input runs only while an input field has the focus.
    SDL_StopTextInput();
    Input::SetTextInputHandler(&StartText, &StopText);
    // Reads the size from m_device, so it must follow the assignment of the device.
    driver->UpdateScreenSize();
    Log::Info(std::string("Window ") + std::to_string(w) + "x" + std::to_string(h) + " (" +
              driver->m_device->Name() + ")");
    return driver;
}

WindowDriver::~WindowDriver() {
    // The handlers go first, so that Input holds no way to call SDL's text functions once the
    // subsystem is closed. The device goes before the window it draws to.
    Input::SetTextInputHandler(nullptr, nullptr);
    m_device.reset();
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

RenderDevice* WindowDriver::Device() {
    return m_device.get();
}

void WindowDriver::UpdateScreenSize() {
    Vector2Int size = m_device->OutputSize();
    Screen::SetResolution(size.x, size.y);
}

// SDL counts y down from the top, the screen counts it up from the bottom, and the added half aims
// at the middle of a pixel. With a 1280x720 window drawn at 2560x1440, the scale is 2 and the
// window position (0, 0) becomes (1, 1439).
Vector2 WindowDriver::ToScreen(int x, int y) const {
    // Window coordinates may differ from drawable pixels on high-density displays.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(m_window, &ww, &wh);
    Vector2Int out = m_device->OutputSize();
    // A window size of zero would divide by zero, so the scale is then 1.
    float sx = ww > 0 ? static_cast<float>(out.x) / ww : 1, sy = wh > 0 ? static_cast<float>(out.y) / wh : 1;
    return {(x + 0.5f) * sx, out.y - (y + 0.5f) * sy};
}

// Empties the whole queue even after a quit event, so input that arrived with it is still
// delivered before false is returned.
bool WindowDriver::PumpEvents(Runtime& runtime) {
    SDL_Event e;
    bool keepRunning = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            keepRunning = false;
            break;
        case SDL_WINDOWEVENT:
            // m_focused lets through only real changes, so a repeated focus event sends no second
            // pair of notices.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && m_focused) {
                m_focused = false;
                runtime.NotifyFocus(false);
                runtime.NotifyPause(true);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !m_focused) {
                m_focused = true;
                runtime.NotifyFocus(true);
                runtime.NotifyPause(false);
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       e.window.event == SDL_WINDOWEVENT_RESIZED) {
                UpdateScreenSize();
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            runtime.NotifyPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            runtime.NotifyPause(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            Input::SimulateMouseDown(ToScreen(e.button.x, e.button.y), MapButton(e.button.button));
            break;
        case SDL_MOUSEBUTTONUP:
            Input::SimulateMouseUp(ToScreen(e.button.x, e.button.y), MapButton(e.button.button));
            break;
        case SDL_MOUSEMOTION:
            Input::SimulateMouseMove(ToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::SimulateScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_KEYDOWN:
            // A held key makes SDL repeat the event. Input gets just the first press, while
            // repeated characters still arrive as text input.
            if (!e.key.repeat)
                if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::SimulateKeyDown(k);
            break;
        case SDL_KEYUP:
            if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::SimulateKeyUp(k);
            break;
        case SDL_TEXTINPUT:
            Input::SimulateText(e.text.text);
            break;
        default:
            break;
        }
    }
    return keepRunning;
}

double WindowDriver::Now() {
    // The ticks are subtracted as integers before the conversion, which keeps precision even when
    // the counter itself is huge.
    return static_cast<double>(SDL_GetPerformanceCounter() - m_start) / m_frequency;
}

double WindowDriver::NextDelta() {
    double now = Now();
    // A stall (dragging the window, a debugger) must not become one giant step.
    double dt = std::clamp(now - m_last, 0.0, 0.25);
    // The clock moves on to the true time, not the clamped one. After a stall of 2 s the step is
    // 0.25 s and the other 1.75 s are dropped, not made up in later frames.
    m_last = now;
    m_frameStart = now;
    return dt;
}

void WindowDriver::Render(Runtime&) {
    m_device->Present();
}

void WindowDriver::WaitForNextFrame() {
    int fps = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
    // At 60 fps, with 6 ms already spent, about 10.67 ms remain and the cast cuts the delay to 10
    // ms, so rounding does not lengthen the frame. A frame that overran gives a negative remainder
    // and no delay.
    double remaining = m_frameStart + 1.0 / fps - Now();
    if (remaining > 0.001) SDL_Delay(static_cast<Uint32>(remaining * 1000));
}

std::unique_ptr<Driver> MakeWindowDriver(const LaunchOptions& options) {
    return WindowDriver::Create(options);
}

} // namespace Engine
