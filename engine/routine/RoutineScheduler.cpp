/*
 * Keeps the started routines in one list and resumes those whose wait is over, in one pass after
 * Update and another after rendering. An awaiter records on the task what it waits for, and a
 * later pass asks the task whether that is met. Tasks that end are only marked and their waiters
 * queued; the list is compacted once a pass is through. It holds the owning pointers, while
 * Coroutine handles just observe.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/routine/Awaitables.h"
#include "engine/routine/RoutineTask.h"

namespace Engine {

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() { StopAllNow(); }

Coroutine RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine) return {};
    if (!host || !host->gameObject() || !host->gameObject()->ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (host && host->gameObject() ? host->gameObject()->Name() : std::string("?")) +
                   "' is inactive!");
        return {};
    }
    // Release hands the frame to the task. On the early returns above, the parameter still owns it
    // and destroys it.
    auto task = std::make_shared<RoutineTask>(host, routine.Release());
    task->SetSelf(task);
    m_tasks.push_back(task);
    Coroutine handle(task);
    task->Resume(); // the first stretch runs inside the start call
    return handle;
}

void RoutineScheduler::StopAll(Component* host) {
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        auto& t = m_tasks[i];
        if (t && t->Host() == host && !t->IsFinished()) t->Stop();
    }
}

void RoutineScheduler::StopAllNow() {
    // The list is moved out first, so a NotifyFinished on this scheduler during Stop finds no
    // waiters to queue.
    auto tasks = std::move(m_tasks);
    m_tasks.clear();
    for (auto& t : tasks)
        if (t) t->Stop();
    m_readyNow.clear();
}

int RoutineScheduler::Count() const {
    int n = 0;
    for (const auto& t : m_tasks)
        if (t && !t->IsFinished()) ++n;
    return n;
}

// Queues the tasks waiting on any routine, not just on this one; Ready later picks those whose own
// target has ended. When called between passes, the queue stays until the next pass drains it.
void RoutineScheduler::NotifyFinished(RoutineTask* finished) {
    m_anyFinished = true;
    // Waiters of a routine that just ended go on in this same pass.
    for (const auto& t : m_tasks)
        if (t && t.get() != finished && t->Waiting() == RoutineTask::Wait::Task) m_readyNow.push_back(t);
}

void RoutineScheduler::StepUpdate() { Step(false); }
void RoutineScheduler::StepEndOfFrame() {
    if (!m_endOfFrameWaiters) return;
    // Cleared before the pass, so a routine that waits for the end of the frame again while
    // resumed sets it for the next frame.
    m_endOfFrameWaiters = false;
    Step(true);
}

void RoutineScheduler::Step(bool endOfFrame) {
    m_inPass = true;
    const int frame = Time::FrameCount();
    const size_t count = m_tasks.size(); // routines started during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        if (i + 8 < count) __builtin_prefetch(m_tasks[i + 8].get());
        RoutineTask* t = m_tasks[i].get();
        if (t && t->Ready(endOfFrame, frame)) t->Resume();
        while (!m_readyNow.empty()) {
            // Taken out before resuming, because a waiter that ends here queues its own waiters:
            // if A awaits B and B awaits C, the end of C can let all three finish in one pass.
            // Ready gets false even in the end pass, since with true it turns down task waits.
            auto ready = std::move(m_readyNow);
            m_readyNow.clear();
            for (auto& w : ready)
                if (auto wt = w.lock(); wt && wt->Ready(false, frame)) wt->Resume();
        }
    }
    m_inPass = false;
    Compact();
}

void RoutineScheduler::Compact() {
    if (!m_anyFinished) return;
    m_anyFinished = false;
    m_tasks.erase(std::remove_if(m_tasks.begin(), m_tasks.end(), [](const auto& t) { return !t || t->IsFinished(); }),
                  m_tasks.end());
}

// --- awaiters ---------------------------------------------------------------------------

void NextFrame::await_suspend(RoutineHandle h) const { h.promise().task->Suspend(h, RoutineTask::Wait::NextFrame); }

void WaitForEndOfFrame::await_suspend(RoutineHandle h) const {
    h.promise().task->Suspend(h, RoutineTask::Wait::EndOfFrame);
    if (Runtime* rt = Runtime::Current()) rt->Routines().NoteEndOfFrameWaiter();
}

// At game time 12 a wait of 1.5 ends at 13.5. Even 0 seconds last until a later frame, as Ready
// demands one.
void WaitForSeconds::await_suspend(RoutineHandle h) const {
    RoutineTask* t = h.promise().task;
    t->Suspend(h, RoutineTask::Wait::ScaledUntil);
    t->SetUntil(Time::GameTime() + seconds);
}

void WaitForSecondsRealtime::await_suspend(RoutineHandle h) const {
    RoutineTask* t = h.promise().task;
    t->Suspend(h, RoutineTask::Wait::RealUntil);
    t->SetUntil(Time::UnscaledTime() + seconds);
}

void WaitUntil::await_suspend(RoutineHandle h) {
    RoutineTask* t = h.promise().task;
    t->Suspend(h, RoutineTask::Wait::Until);
    // Must follow Suspend, which clears the previous predicate.
    t->SetPredicate(std::move(predicate));
}

void WaitWhile::await_suspend(RoutineHandle h) {
    RoutineTask* t = h.promise().task;
    t->Suspend(h, RoutineTask::Wait::While);
    t->SetPredicate(std::move(predicate));
}

void WaitForOperation::await_suspend(RoutineHandle h) const {
    RoutineTask* t = h.promise().task;
    t->Suspend(h, RoutineTask::Wait::Operation);
    t->SetOperation(op);
}

bool Coroutine::IsRunning() const {
    auto t = m_task.lock();
    return t && !t->IsFinished();
}

void Coroutine::Stop() const {
    if (auto t = m_task.lock()) t->Stop();
}

// The target is held weakly, and once it is gone the wait counts as over. An exception in it is
// logged by its own task and not passed on to the waiter.
void Coroutine::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineTask* t = h.promise().task;
    t->Suspend(h, RoutineTask::Wait::Task);
    t->SetAwaitedTask(m_task);
}

} // namespace Engine
