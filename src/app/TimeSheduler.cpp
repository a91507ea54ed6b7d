/*
 * Starts a coroutine on the owner that waits out the delay and then calls the task; a null owner
 * yields an empty coroutine.
 */
#include "src/app/TimeSheduler.h"

#include "engine/routine/Awaitables.h"

namespace {
Engine::Routine Delayed(float delay, TimeSheduler::Task task) {
    co_await Engine::WaitForSeconds(delay);
    if (task) task();
}
} // namespace

Engine::Coroutine TimeSheduler::Schedule(Engine::Component* owner, float delay, Task task) {
    behaviour = owner;
    if (!owner) return {};
    return owner->StartCoroutine(Delayed(delay, std::move(task)));
}
