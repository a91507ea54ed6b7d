#pragma once
#include <cstdint>

namespace Match3 {

// A pacing gate: access is granted at most once per delay. Counted on the engine's unscaled clock
// (virtual when headless), so a run paces the same on every machine.
class DelayedAccess {
public:
    // The delay is `delaySecond` rounded to whole milliseconds. With `fromThisMoment` the first access
    // waits for it; otherwise the first access is granted at once.
    explicit DelayedAccess(float delaySecond, bool fromThisMoment = false);

    // False before the gate opens; otherwise restarts the delay and answers true.
    bool GetAccess();
    void ResetTimer();
    // Opens the gate for the next GetAccess.
    void Break();

    int64_t timeSpan() const { return m_timeSpanMs; }

private:
    static int64_t NowMs();
    int64_t m_timeSpanMs = 0;
    int64_t m_nextTimeMs = 0;
};

} // namespace Match3
