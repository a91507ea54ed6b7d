/*
 * Keeps the single EventController behind the static facade, built on first use; a reset destroys
 * it, so references obtained from Controller() before then dangle.
 */
#include "src/app/EventDispatcher.h"

namespace EventUtil {
namespace {
std::unique_ptr<EventController>& Shared() {
    static std::unique_ptr<EventController> m_eventController;
    return m_eventController;
}
} // namespace

EventController& EventDispatcher::Controller() {
    auto& shared = Shared();
    if (!shared) shared = std::make_unique<EventController>();
    return *shared;
}

void EventDispatcher::internal_Reset() {
    Shared().reset();
}

} // namespace EventUtil
