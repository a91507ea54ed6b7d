/*
 * Moves a single tween or sequence through its delay, startup, loops, completion and end. Advance
 * is the per-frame entry: it handles the ordinary step itself and leaves loop ends and completion
 * to GotoFull, which also serves jumps and works in full time, loops included. Both apply values
 * through ApplySpan. Callbacks and setters may kill the tween, so `alive` is tested again after
 * them before any more state is touched.
 */
#include "engine/anim/TweenCore.h"

#include <cmath>
#include <limits>

#include "engine/anim/SequenceCore.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
// A frame never walks more loops than this; an endless tween of near-zero length would otherwise
// spin for ever.
constexpr int kMaxLoopsPerMove = 10000;
} // namespace

TweenCore::TweenCore(bool sequence) : TweenRunFlags(sequence), token(std::make_shared<TweenToken>()) {
    token->core = this;
}

TweenCore::~TweenCore() {
    // References share the token, so clearing it makes them test empty instead of pointing at a
    // destroyed core.
    token->core = nullptr;
}

double TweenCore::FullDuration() const {
    if (IsInfinite()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

float TweenCore::EasedAt(float n) const {
    if (extras) {
        if (extras->easeFunction) return extras->easeFunction(n);
        // An empty curve falls through to the named ease. Otherwise 0..1 is mapped onto the key
        // span: with keys from 2 to 4, n = 0.25 evaluates at 2.5.
        if (const auto& curve = extras->easeCurve; curve && !curve->Empty()) {
            const float start = curve->StartTime(), end = curve->EndTime();
            return curve->Evaluate(start + n * (end - start));
        }
    }
    return EaseFunctions::Evaluate(ease, n, overshoot, period);
}

TweenCore* TweenCore::Root() {
    TweenCore* t = this;
    while (t->parent)
        t = t->parent;
    return t;
}

// Returns whether the tween survived the callback; callers stop on false. A standard exception is
// logged and the tween carries on.
bool TweenCore::Fire(const std::function<void()>& cb) {
    if (cb) {
        try {
            cb();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Tween callback: ") + e.what());
        }
    }
    return alive;
}

bool TweenCore::DoStartup() {
    if (startupDone) return true;
    // Set before Startup runs, so a call that comes back here during startup doesn't start it
    // twice.
    startupDone = true;
    invDuration = duration > 0 ? 1.0f / duration : 0.0f;
    if (!Startup()) {
        KillSilently();
        return false;
    }
    return true;
}

void TweenCore::Advance(float dt) {
    if (!alive || !playing || complete) return;
    // Checked before startup, callbacks or setters can touch a destroyed object.
    if (!TargetAlive()) {
        KillSilently();
        return;
    }
    if (!delayComplete) {
        elapsedDelay += dt;
        if (elapsedDelay < delay) return;
        // Time beyond the delay goes into the tween. With a delay of 1, 0.9 elapsed and a step of
        // 0.25, the tween itself advances by 0.15.
        dt = elapsedDelay - delay;
        elapsedDelay = delay;
        delayComplete = true;
    }
    if (!DoStartup()) return;
    if (!started) {
        started = true;
        if (!Fire(&TweenExtras::onStart)) return;
        if (!Fire(&TweenExtras::onPlay)) return;
    }
    const double next = position + dt;
    // A zero duration can never pass this test, so instantaneous tweens always go through
    // GotoFull.
    if (next < duration - kTimeEpsilon && next >= 0) {
        // The common frame: still inside the current loop, no loop end or completion to walk.
        ApplySpan(completedLoops, static_cast<float>(position), static_cast<float>(next), position == 0,
                  true);
        if (!alive) return;
        position = next;
        Fire(&TweenExtras::onUpdate);
        return;
    }
    GotoFull(FullPosition() + dt, true, true);
    // Nested tweens stay alive for their sequence, which may rewind and replay them.
    if (alive && complete && autoKill && !parent) Kill(false);
}

// `own` controls this tween's callbacks; `nested` is handed on to ApplySpan.
void TweenCore::GotoFull(double full, bool own, bool nested) {
    if (!alive) return;
    if (!DoStartup()) return;
    if (full < 0) full = 0;
    const double fullDuration = FullDuration();
    bool reachesEnd = !IsInfinite() && full >= fullDuration - kTimeEpsilon;
    if (reachesEnd) full = fullDuration;
    // Keeps the completion from running a second time.
    if (complete && reachesEnd) return;
    if (full < FullPosition() || (complete && !reachesEnd)) {
        // Going backwards means rewinding to zero and walking forward again.
        RewindSilently();
        if (!alive) return;
    }
    const int loopsBefore = completedLoops;
    if (duration <= 0) {
        // Instantaneous: one application at the end; endless loops of nothing end at once too.
        ApplySpan(0, 0, 0, true, nested);
        if (!alive) return;
        position = 0;
        reachesEnd = true;
    } else {
        int targetLoop;
        double targetPos;
        if (reachesEnd) {
            // The end is the last loop at its full length, not the start of another: three loops
            // of 2 seconds end in loop 2 at position 2.
            targetLoop = loops - 1;
            targetPos = duration;
        } else {
            // The tolerance counts a time just short of a boundary as the next loop, which can
            // make the position slightly negative; hence the clamp. With a duration of 2, full
            // time 5 gives loop 2, position 1.
            targetLoop = static_cast<int>(std::floor((full + kTimeEpsilon) / duration));
            targetPos = full - static_cast<double>(targetLoop) * duration;
            if (targetPos < 0) targetPos = 0;
            if (targetPos > duration) targetPos = duration;
        }
        if (targetLoop - completedLoops > kMaxLoopsPerMove) {
            completedLoops = targetLoop - kMaxLoopsPerMove;
            position = 0;
        }
        while (completedLoops < targetLoop) {
            // Each loop is applied up to its end before the boundary is crossed, so no part of it
            // is skipped.
            ApplySpan(completedLoops, static_cast<float>(position), duration, position == 0, nested);
            if (!alive) return;
            ++completedLoops;
            position = 0;
            OnLoopBoundary(completedLoops);
            if (!alive) return;
        }
        ApplySpan(completedLoops, static_cast<float>(position), static_cast<float>(targetPos), position == 0,
                  nested);
        if (!alive) return;
        position = targetPos;
    }
    int steps = completedLoops - loopsBefore;
    if (reachesEnd) {
        completedLoops = IsInfinite() ? completedLoops + 1 : loops;
        if (duration > 0) position = 0;
        // The walk stops inside the last loop, so its end is counted here: three loops from the
        // start give 2 + 1 steps.
        ++steps;
        complete = true;
    }
    // Callbacks run after the state is final, so they see the new position and completion.
    if (own) {
        if (!Fire(&TweenExtras::onUpdate)) return;
        for (int i = 0; i < steps; ++i)
            if (!Fire(&TweenExtras::onStepComplete)) return;
        if (reachesEnd && !Fire(&TweenExtras::onComplete)) return;
    }
}

void TweenCore::KillSilently() {
    if (!alive) return;
    // Cleared before OnKilled, so a kill from inside it returns at once.
    alive = false;
    playing = false;
    OnKilled();
}

void TweenCore::CompleteNow(bool nested) {
    if (!alive || complete) return;
    if (IsInfinite()) {
        // An endless tween has no end to jump to, so it goes to the close of the current loop:
        // with three loops of 2 seconds done, full time 8. Completion is then marked by hand, and
        // only onComplete runs.
        GotoFull((static_cast<double>(completedLoops) + 1) * duration, false, nested);
        if (!alive) return;
        complete = true;
        Fire(&TweenExtras::onComplete);
    } else {
        GotoFull(FullDuration(), true, nested);
    }
}

void TweenCore::Kill(bool completeFirst) {
    if (!alive) return;
    if (completeFirst) {
        CompleteNow(false);
        // The completion callback may itself have killed the tween; going on would run onKill
        // twice.
        if (!alive) return;
    }
    KillSilently();
    Fire(&TweenExtras::onKill);
}

} // namespace Engine
