#pragma once
#include <functional>
#include <optional>

#include "engine/routine/Routine.h"

namespace Match3 {

// A wait for a resumable routine that goes on only once a condition has held, without a break, for
// longer than `delay` seconds of game time (which stands still while the time scale is 0).
class WaitWithDelay {
public:
    WaitWithDelay(std::function<bool()> predicate, float delay);

    // Asked once per frame: whether to keep waiting, at game time `now`.
    bool KeepWaiting(double now);
    bool KeepWaiting();

    // The wait as a routine to await; checks at once, then once per frame.
    static Engine::Routine Until(std::function<bool()> predicate, float delay);

    float delay() const { return m_delay; }

private:
    std::function<bool()> m_predicate;
    float m_delay = 0;
    std::optional<double> m_lastTrue;
};

} // namespace Match3
