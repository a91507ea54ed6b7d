#pragma once
#include <cstdint>
#include <functional>

#include "src/app/Event.h"

// A looping interval timer driven by its owner once per frame: every m_Interval seconds it calls
// its callback, for m_LoopsCount cycles (INFINITE: forever). At most one cycle completes per update.
class TTimer {
public:
    static constexpr uint32_t INFINITE = 4294967295u;
    using Callback = std::function<void()>;

    TTimer() = default;
    TTimer(float Interval, uint32_t LoopsCount, Callback callback);
    // The callback made from m_Event refers to this timer, so a timer stays where it was made.
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    // Applies the editor settings: endless loops, and the bound event as the callback.
    void UpdateActionFromEvent();
    // Advances by this frame's scaled duration.
    void UpdateTimer();
    void UpdateTimer(float frameDuration);

    float Interval() const { return m_Interval; }
    uint32_t LoopsCount() const { return m_LoopsCount; }
    uint32_t CurrentLoopsCount() const { return m_CurrentLoopsCount; }
    uint32_t RemainingLoopsCount() const { return m_LoopsCount - m_CurrentLoopsCount; }
    float Duration() const;
    const Callback& Delegate() const { return m_Delegate; }
    float RemainingTime() const;
    float ElapsedTime() const { return m_ElapsedTime; }
    float CurrentCycleElapsedTime() const { return m_CurrentCycleElapsedTime; }
    float CurrentCycleRemainingTime() const;
    bool ShouldClear() const;
    bool IsPaused() const { return m_bIsPaused; }
    void SetPaused(bool paused) { m_bIsPaused = paused; }

    // Ordered by interval, reversed: the shorter interval is the greater timer.
    friend bool operator>(const TTimer& a, const TTimer& b) { return a.m_Interval < b.m_Interval; }
    friend bool operator>=(const TTimer& a, const TTimer& b) { return a.m_Interval <= b.m_Interval; }
    friend bool operator<(const TTimer& a, const TTimer& b) { return a.m_Interval > b.m_Interval; }
    friend bool operator<=(const TTimer& a, const TTimer& b) { return a.m_Interval >= b.m_Interval; }

    // Editor-set fields.
    float m_Interval = 0;
    bool m_InfiniteLoops = false;
    uint32_t m_LoopsCount = 1;
    Event<> m_Event;

private:
    bool IsEndless() const { return m_LoopsCount == INFINITE; }

    Callback m_Delegate;
    bool m_bIsPaused = false;
    uint32_t m_CurrentLoopsCount = 0;
    float m_ElapsedTime = 0;
    float m_CurrentCycleElapsedTime = 0;
};
