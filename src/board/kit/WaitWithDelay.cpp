/*
 * Measures how long a condition has held by stamping game time when it turns true and clearing the
 * stamp when it fails.
 */
#include "src/board/kit/WaitWithDelay.h"

#include "engine/core/Time.h"
#include "engine/routine/Awaitables.h"

namespace Match3 {

WaitWithDelay::WaitWithDelay(std::function<bool()> predicate, float delay)
    : m_predicate(std::move(predicate)), m_delay(delay) {}

bool WaitWithDelay::KeepWaiting(double now) {
    if (!m_predicate || !m_predicate()) {
        m_lastTrue.reset();
        return true;
    }
    if (!m_lastTrue) m_lastTrue = now;
    // Strict comparison: with delay 0.5 and a stamp of 10.0, a call at 10.5 still waits.
    return !(*m_lastTrue + m_delay < now);
}

bool WaitWithDelay::KeepWaiting() { return KeepWaiting(Engine::Time::GameTime()); }

Engine::Routine WaitWithDelay::Until(std::function<bool()> predicate, float delay) {
    WaitWithDelay wait(std::move(predicate), delay);
    while (wait.KeepWaiting()) co_await Engine::NextFrame{};
}

} // namespace Match3
