/*
 * Carries one started routine through its life: it resumes the innermost suspended frame, decides
 * when the recorded wait is over, and tears the frames down at the end. Suspend and Ready work as
 * a pair, linked by the frame number of the suspension. The coroutine plumbing at the bottom moves
 * the leaf down into nested routines and back up to their parents.
 */
#include "engine/routine/RoutineTask.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace Engine {

RoutineTask::RoutineTask(Component* host, Routine::Handle root) : m_root(root), m_hostRaw(host), m_host(host) {
    m_root.promise().task = this;
    m_leaf = root;
}

RoutineTask::~RoutineTask() {
    if (m_root) m_root.destroy();
}

void RoutineTask::Suspend(std::coroutine_handle<> leaf, Wait wait) {
    m_leaf = leaf;
    m_wait = wait;
    m_suspendFrame = Time::FrameCount();
    // Only clear what an earlier wait left behind: this runs on every resume.
    if (m_predicate) m_predicate = nullptr;
    if (!m_awaited.expired()) m_awaited.reset();
    if (m_operation) m_operation.reset();
}

bool RoutineTask::Ready(bool endOfFrame, int frame) {
    if (m_finished || m_depth > 0) return false;
    // A routine that suspended in frame 10 may go on in the end pass of frame 10, while the waits
    // below that test the frame go on in 11 at the earliest. Task and operation waits have no such
    // test, so they can end within the same pass.
    if (endOfFrame) return m_wait == Wait::EndOfFrame && frame >= m_suspendFrame;
    switch (m_wait) {
    case Wait::None: return false;
    case Wait::EndOfFrame: return false;
    case Wait::NextFrame: return frame > m_suspendFrame;
    case Wait::ScaledUntil: return frame > m_suspendFrame && Time::GameTime() >= m_until - 1e-9;
    case Wait::RealUntil: return frame > m_suspendFrame && Time::UnscaledTime() >= m_until - 1e-9;
    case Wait::Until: return frame > m_suspendFrame && m_predicate && m_predicate();
    case Wait::While: return frame > m_suspendFrame && !(m_predicate && m_predicate());
    case Wait::Task: {
        auto t = m_awaited.lock();
        return !t || t->IsFinished();
    }
    case Wait::Operation: return !m_operation || m_operation->IsDone();
    }
    return false;
}

void RoutineTask::Resume() {
    // The scheduler's list keeps the task alive until it is compacted after the pass.
    if (m_finished || m_depth > 0 || !m_leaf) return;
    // Reset before resuming, because the awaiter reached inside resume() sets the next wait.
    m_wait = Wait::None;
    ++m_depth;
    m_leaf.resume();
    --m_depth;
    if (m_rootFinished || m_stopRequested) Finish();
}

void RoutineTask::Stop() {
    if (m_finished) return;
    // The frame of a running coroutine must not be destroyed, so Resume finishes the job once
    // control is back.
    if (m_depth > 0) {
        m_stopRequested = true;
        return;
    }
    Finish();
}

void RoutineTask::Finish() {
    if (m_finished) return;
    // Set before the frame is destroyed, so a Stop called by a destructor in it returns at once.
    m_finished = true;
    // Copied out now, since the promise dies with the frame. A routine stopped before its end
    // yields no error.
    std::exception_ptr error = m_root && m_rootFinished ? m_root.promise().exception : nullptr;
    if (m_root) {
        m_root.destroy();
        m_root = {};
    }
    m_leaf = {};
    m_predicate = nullptr;
    m_operation.reset();
    if (error) {
        std::string where = m_host ? m_host->Name() : std::string("<destroyed>");
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Exception("Routine on '" + where + "' ended by an exception: " + e.what());
        } catch (...) {
            Log::Exception("Routine on '" + where + "' ended by an unknown exception");
        }
    }
    if (Runtime* rt = Runtime::Current()) rt->Routines().NotifyFinished(this);
}

// --- coroutine plumbing -------------------------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // The parent becomes the leaf again and goes on by direct transfer, without a turn through
        // the scheduler.
        if (p.task) p.task->SetLeaf(p.continuation);
        return p.continuation;
    }
    // The root's frame stays suspended here; Resume sees the flag and has Finish destroy it.
    if (p.task) p.task->OnRootFinished();
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    m_handle.promise().task = parent.promise().task;
    m_handle.promise().continuation = parent;
    if (parent.promise().task) parent.promise().task->SetLeaf(m_handle);
    return m_handle;
}

} // namespace Engine
