#pragma once
#include <coroutine>
#include <memory>

#include "engine/routine/Routine.h"

namespace Engine {

class RoutineTask;

// Handle of a started routine: tells whether it still runs, stops it, and can be awaited by
// another routine (which goes on in the frame this one ends, or at once if it has ended).
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::weak_ptr<RoutineTask> task) : m_task(std::move(task)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    explicit operator bool() const { return !m_task.expired(); }
    void Stop() const;
    RoutineTask* Task() const { return m_task.lock().get(); }
    std::weak_ptr<RoutineTask> Weak() const { return m_task; }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}

private:
    std::weak_ptr<RoutineTask> m_task;
};

} // namespace Engine
