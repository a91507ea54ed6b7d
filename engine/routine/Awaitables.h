#pragma once
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/routine/Routine.h"

namespace Engine {

using RoutineHandle = std::coroutine_handle<Routine::promise_type>;

// Resumes in the next frame's routine pass (after Update).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

// Resumes after LateUpdate and rendering of the current frame.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

// Scaled seconds: does not advance while the time scale is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

// Unscaled seconds (goes on while the game is paused by time scale).
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

// Checked once per frame in the routine pass, from the next frame on.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h);
    void await_resume() const noexcept {}
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h);
    void await_resume() const noexcept {}
};

// Waits for an asynchronous operation (scene load, bundle load) to be done.
struct WaitForOperation {
    explicit WaitForOperation(std::shared_ptr<AsyncOperation> o) : op(std::move(o)) {}
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const noexcept { return !op || op->IsDone(); }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

template <class Op>
    requires std::is_base_of_v<AsyncOperation, Op>
WaitForOperation operator co_await(std::shared_ptr<Op> op) {
    return WaitForOperation(std::move(op));
}

} // namespace Engine
