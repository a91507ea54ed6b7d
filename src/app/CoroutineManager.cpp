/*
 * Runs a callback after a delay as a routine on this object, or passes a routine to another
 * component to run.
 */
#include "src/app/CoroutineManager.h"

#include "engine/routine/Awaitables.h"

namespace {
Engine::Routine WaitThenCall(std::function<void()> action, float delay) {
    co_await Engine::WaitForSeconds(delay);
    if (action) action();
}
} // namespace

Engine::Coroutine CoroutineManager::DelayCall(std::function<void()> action, float delay) {
    return StartCoroutine(WaitThenCall(std::move(action), delay));
}

Engine::Coroutine CoroutineManager::StartCoroutine(Engine::Routine routine, Engine::Component* behaviour) {
    // Without a component the routine is not started and the returned handle is empty.
    if (!behaviour) return {};
    return behaviour->StartCoroutine(std::move(routine));
}
