#pragma once
#include <memory>

#include "engine/render/RenderDevice.h"

namespace Engine {

class Runtime;

// What the main loop needs of the platform: events, a clock and presenting the frame.
class Driver {
public:
    virtual ~Driver() = default;
    // Delivers pending platform events to the runtime; false once the platform asks to quit.
    virtual bool PumpEvents(Runtime& runtime) = 0;
    // Seconds since the driver started (virtual when headless).
    virtual double Now() = 0;
    // The frame length the loop should step next.
    virtual double NextDelta() = 0;
    virtual void Render(Runtime& runtime) {}
    // Blocks until the next frame is due (never when headless).
    virtual void WaitForNextFrame() {}
    virtual const char* Name() const = 0;
    // What frames are drawn into; null when nothing is drawn.
    virtual RenderDevice* Device() { return nullptr; }
    // True when each frame must wait for the HTTP requests in flight: a virtual clock would otherwise
    // race ahead of the network, and the frame a reply lands in would depend on the machine's speed.
    virtual bool WaitsForNetwork() const { return false; }
};

// No window, no sound, a virtual clock at a fixed 60 frames per second that never sleeps. Frames go
// to the given device (a null device, or an offscreen software target for screenshots). A frame with
// HTTP requests in flight waits for their replies (or time-outs) before the clock moves on.
class HeadlessDriver : public Driver {
public:
    explicit HeadlessDriver(double fps = 60.0, std::unique_ptr<RenderDevice> device = nullptr)
        : m_dt(1.0 / fps), m_device(std::move(device)) {}
    bool PumpEvents(Runtime&) override { return true; }
    double Now() override { return m_now; }
    double NextDelta() override {
        m_now += m_dt;
        return m_dt;
    }
    const char* Name() const override { return "headless"; }
    RenderDevice* Device() override { return m_device.get(); }
    bool WaitsForNetwork() const override { return true; }

private:
    double m_dt;
    double m_now = 0;
    std::unique_ptr<RenderDevice> m_device;
};

} // namespace Engine
