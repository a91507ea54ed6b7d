#pragma once
#include <memory>

#include "engine/app/Driver.h"
#include "engine/app/LaunchOptions.h"

struct SDL_Window;

namespace Engine {

class SdlRenderDevice;

// The desktop window: 1280 x 720 by default (or --window WxH), resizable, drawn with vsync at up to
// the target frame rate (60). Mouse buttons and motion are the one touch, Escape (and a phone's back
// key) is the back key, closing the window is the quit notice, and losing focus is the pause notice.
class WindowDriver : public Driver {
public:
    // Null (and a log line) when no window can be opened, e.g. without a display.
    static std::unique_ptr<WindowDriver> Create(const LaunchOptions& options);
    ~WindowDriver() override;

    bool PumpEvents(Runtime& runtime) override;
    double Now() override;
    double NextDelta() override;
    void Render(Runtime& runtime) override;
    void WaitForNextFrame() override;
    const char* Name() const override { return "window"; }
    RenderDevice* Device() override;

private:
    WindowDriver() = default;
    Vector2 ToScreen(int x, int y) const;
    void UpdateScreenSize();

    SDL_Window* m_window = nullptr;
    std::unique_ptr<SdlRenderDevice> m_device;
    unsigned long long m_start = 0;
    double m_frequency = 1;
    double m_last = 0;
    double m_frameStart = 0;
    bool m_focused = true;
};

// For Application::Setup::makeWindowDriver.
std::unique_ptr<Driver> MakeWindowDriver(const LaunchOptions& options);

// "1280x720" style sizes of --window; false when the text is not one.
bool ParseWindowSize(const std::string& text, int& width, int& height);

} // namespace Engine
