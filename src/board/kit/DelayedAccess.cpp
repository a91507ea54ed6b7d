/*
 * Compares the clock, floored to whole milliseconds, with a stored deadline; each granted access
 * sets the deadline one span past the current moment, so delays missed between calls are not made
 * up.
 */
#include "src/board/kit/DelayedAccess.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"

namespace Match3 {

DelayedAccess::DelayedAccess(float delaySecond, bool fromThisMoment)
    : m_timeSpanMs(static_cast<int64_t>(std::llround(static_cast<double>(delaySecond) * 1000.0))),
      m_nextTimeMs(std::numeric_limits<int64_t>::min()) {
    if (fromThisMoment) ResetTimer();
}

int64_t DelayedAccess::NowMs() { return static_cast<int64_t>(std::floor(Engine::Time::UnscaledTime() * 1000.0)); }

void DelayedAccess::ResetTimer() { m_nextTimeMs = NowMs() + m_timeSpanMs; }

// The lowest value lies below every clock reading, so the next comparison passes whatever the
// span.
void DelayedAccess::Break() { m_nextTimeMs = std::numeric_limits<int64_t>::min(); }

bool DelayedAccess::GetAccess() {
    if (NowMs() < m_nextTimeMs) return false;
    ResetTimer();
    return true;
}

} // namespace Match3
