/*
 * Averages the frame rate over a window: Update counts frames until the window is long enough,
 * writes the rate and opens the next one. The clock slot is static, so replacing it affects all
 * counters.
 */
#include "src/debug/FPSComponet.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(FPSComponet)

namespace {
FPSComponet::Clock& ClockSlot() {
    static FPSComponet::Clock clock;
    return clock;
}
} // namespace

void FPSComponet::SetClock(Clock clock) {
    ClockSlot() = std::move(clock);
}

double FPSComponet::Now() {
    return ClockSlot() ? ClockSlot()() : Engine::Time::RealtimeSinceStartup();
}

void FPSComponet::Awake() {
    // Keeps a text assigned beforehand and otherwise takes the one on its own object.
    if (!FPSText.Get()) FPSText = gameObject()->GetComponent<Engine::UI::Text>();
}

void FPSComponet::Start() {
    m_LastUpdateShowTime = Now();
    m_FrameUpdate = 0;
}

void FPSComponet::Update() {
    ++m_FrameUpdate;
    const double now = Now();
    const double elapsed = now - m_LastUpdateShowTime;
    if (elapsed < m_UpdateShowDeltaTime) return;
    // Divides by the time that really passed, not the nominal half second: 30 frames in 0.52
    // seconds give 57.7, shown as 58.
    const long fps = std::lround(m_FrameUpdate / elapsed);
    if (auto* text = FPSText.Get()) text->SetText(std::to_string(fps));
    m_FrameUpdate = 0;
    m_LastUpdateShowTime = now;
}
