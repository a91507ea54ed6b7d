/*
 * Accumulates frame time and derives the position in the cycle from the total and the count of
 * finished cycles. The owner calls UpdateTimer each frame and can ask ShouldClear whether the
 * timer is done.
 */
#include "src/app/TTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace {
// The float nearest to INFINITE: what an endless timer reports as its length.
constexpr float kEndless = 4294967296.0f;
} // namespace

// A loop count of 0 is raised to 1.
TTimer::TTimer(float Interval, uint32_t LoopsCount, Callback callback)
    : m_Interval(Interval), m_LoopsCount(std::max<uint32_t>(LoopsCount, 1)), m_Delegate(std::move(callback)) {
}

void TTimer::UpdateActionFromEvent() {
    if (m_InfiniteLoops) m_LoopsCount = INFINITE;
    if (m_Event.ListenerCount() > 0) m_Delegate = [this] { m_Event.Invoke(); };
}

void TTimer::UpdateTimer() {
    UpdateTimer(Engine::Time::DeltaTime());
}

void TTimer::UpdateTimer(float frameDuration) {
    if (m_bIsPaused) return;
    if (!m_Delegate || m_Interval < 0) {
        m_Interval = 0;
        return;
    }
    // A finished timer is pinned to its exact total, so later updates neither add time nor call
    // back.
    if (!IsEndless() && m_CurrentLoopsCount >= m_LoopsCount) {
        m_ElapsedTime = m_Interval * static_cast<float>(m_LoopsCount);
        m_CurrentCycleElapsedTime = m_Interval;
        return;
    }
    m_ElapsedTime += frameDuration;
    m_CurrentCycleElapsedTime = m_ElapsedTime - m_Interval * static_cast<float>(m_CurrentLoopsCount);
    // Time beyond one cycle is kept for later updates: with interval 1, a frame of 2.5 calls back
    // once, and the next frame of 0.1 calls back again.
    if (m_CurrentCycleElapsedTime > m_Interval) {
        m_CurrentCycleElapsedTime -= m_Interval;
        // Counted before the call, so the callback reads the updated count.
        ++m_CurrentLoopsCount;
        m_Delegate();
    }
}

float TTimer::Duration() const {
    return IsEndless() ? kEndless : m_Interval * static_cast<float>(m_LoopsCount);
}

float TTimer::RemainingTime() const {
    if (IsEndless() && m_Interval > 0) return kEndless;
    return std::max(0.0f, m_Interval * static_cast<float>(m_LoopsCount) - m_ElapsedTime);
}

float TTimer::CurrentCycleRemainingTime() const {
    return std::max(0.0f, m_Interval - m_CurrentCycleElapsedTime);
}

// An endless timer with interval 0 also reports no remaining time and so counts as done.
bool TTimer::ShouldClear() const {
    return !m_Delegate || std::fabs(RemainingTime()) < 0.0001f;
}
