/*
 * Pushes synthetic SDL events into the queue and checks what a WindowDriver makes of them.
 * PumpEvents turns mouse and key events into Input state and focus changes into component notices,
 * and returns false once a quit event arrives. Input state is read after a stepped frame, because
 * that is when reported input becomes current.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/app/Input.h"
#include "engine/app/WindowDriver.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

using namespace Engine;

namespace {

// Records pause and focus notices in one list, so their order relative to each other can be
// checked.
struct Notices : Component {
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

void Push(SDL_Event e) {
    // A failed assertion returns from this helper only; the test itself carries on.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

SDL_Event WindowEvent(Uint32 windowId, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId;
    e.window.event = what;
    return e;
}

// The dummy video driver gives a real SDL window without a display, so the event mapping can be
// driven with synthetic events.
TEST(WindowDriver, MapsPlatformEventsToInputAndNotices) {
    // Skipped under other video drivers, where the test would open a real window.
    if (const char* v = std::getenv("SDL_VIDEODRIVER"); !v || std::string(v) != "dummy")
        GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
    LogCapture quiet;
    Input::Reset();
    Runtime rt;
    auto* notices = GameObject::Create("n")->AddComponent<Notices>();
    LaunchOptions options =
        LaunchOptions::Parse(2, std::vector<const char*>{"lantervale", "--window=640x360"}.data());
    auto driver = WindowDriver::Create(options);
    ASSERT_TRUE(driver);
    ASSERT_TRUE(driver->Device());
    // Creating the driver also sets the global screen size from the window option.
    EXPECT_EQ(Screen::Width(), 640);
    EXPECT_EQ(Screen::Height(), 360);

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 50;
    Push(down);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK; // a phone's back key is Escape
    Push(key);
    Push(WindowEvent(0, SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowEvent(0, SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(driver->PumpEvents(rt));
    rt.StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The pointer is placed at the middle of its pixel and y is flipped: column 100 gives 100.5,
    // and row 50 from the top gives 360 - 50.5 = 309.5 from the bottom.
    EXPECT_EQ(Input::MousePosition(), (Vector2{100.5f, 360 - 50.5f})); // origin bottom-left
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Losing the focus also pauses and gaining it also resumes, with the focus notice first in
    // both cases.
    EXPECT_EQ(notices->seen, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(driver->PumpEvents(rt)); // the loop then sends the quit notice
    driver.reset();
    Input::Reset();
    // Puts the global screen size back to the 1280x720 that other tests use, now that the driver
    // is gone.
    Screen::SetResolution(1280, 720);
}

} // namespace
