#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace Engine {

class Component;

// One started routine: the root coroutine, the innermost nested one that is suspended, what it
// waits for and the host it belongs to.
class RoutineTask {
public:
    enum class Wait { None, NextFrame, EndOfFrame, ScaledUntil, RealUntil, Until, While, Task, Operation };

    RoutineTask(Component* host, Routine::Handle root);
    ~RoutineTask();

    Component* Host() const { return m_hostRaw; }
    bool IsFinished() const { return m_finished; }
    bool IsRunning() const { return m_depth > 0; }

    // Set by the awaiters when the innermost routine suspends.
    void Suspend(std::coroutine_handle<> leaf, Wait wait);
    void SetUntil(double t) { m_until = t; }
    void SetPredicate(std::function<bool()> p) { m_predicate = std::move(p); }
    void SetAwaitedTask(std::weak_ptr<RoutineTask> t) { m_awaited = std::move(t); }
    void SetOperation(std::shared_ptr<AsyncOperation> op) { m_operation = std::move(op); }
    void SetLeaf(std::coroutine_handle<> leaf) { m_leaf = leaf; }

    Wait Waiting() const { return m_wait; }
    // Whether the wait is over in this pass (`endOfFrame` says which pass runs).
    bool Ready(bool endOfFrame, int frame);
    // Runs the innermost routine until it suspends again or the root ends.
    void Resume();
    // Ends the routine without resuming it; safe to call while it runs (takes effect when it suspends).
    void Stop();
    void OnRootFinished() { m_rootFinished = true; }

    std::shared_ptr<RoutineTask> Self() const { return m_self.lock(); }
    void SetSelf(std::weak_ptr<RoutineTask> self) { m_self = std::move(self); }

private:
    void Finish();

    // Hot fields first: the per-frame readiness check and resume touch only this cache line.
    std::coroutine_handle<> m_leaf;
    Wait m_wait = Wait::None;
    int m_suspendFrame = 0;
    int m_depth = 0;
    bool m_rootFinished = false;
    bool m_stopRequested = false;
    bool m_finished = false;
    double m_until = 0;
    Routine::Handle m_root;
    Component* m_hostRaw;
    Handle<Component> m_host;
    std::function<bool()> m_predicate;
    std::weak_ptr<RoutineTask> m_awaited;
    std::shared_ptr<AsyncOperation> m_operation;
    std::weak_ptr<RoutineTask> m_self;
};

} // namespace Engine
