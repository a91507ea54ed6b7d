#pragma once
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TweenSetter.h"
#include "engine/anim/TweenValue.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };

class TweenCore;
class SequenceCore;

// Liveness record shared by a tween and the handles that refer to it.
struct TweenToken {
    TweenCore* core = nullptr;
};

// The parts of a tween that most tweens never set, kept apart so the per-frame state stays small.
struct TweenExtras {
    std::shared_ptr<const AnimationCurve> easeCurve;
    std::function<float(float)> easeFunction;
    std::string id;
    std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;
};
using TweenCallbackField = std::function<void()> TweenExtras::*;

// The flags that decide whether a tween runs the common frame, kept together so that the manager
// tests them all with one comparison of their bytes (see RunningWord).
struct TweenRunFlags {
    constexpr explicit TweenRunFlags(bool sequence) : isSequence(sequence) {}

    bool alive = true;
    bool playing = true;
    bool complete = false;
    bool started = false;
    bool delayComplete = false;
    const bool isSequence;
    bool inSequence = false;
    bool isPath = false;

    uint64_t Word() const { return std::bit_cast<uint64_t>(*this); }
    // The flags of a started single-value tween that runs on its own, past its delay and not yet
    // complete: the only state in which the manager's fast step applies.
    static constexpr uint64_t RunningWord() {
        TweenRunFlags f(false);
        f.started = true;
        f.delayComplete = true;
        return std::bit_cast<uint64_t>(f);
    }
};
static_assert(sizeof(TweenRunFlags) == sizeof(uint64_t) && std::is_trivially_copyable_v<TweenRunFlags>);

// The running state of one tween or sequence, owned by the TweenManager and reached by game code
// through Tween / Sequence handles. Time is walked by GotoFull, which splits a move into loops so
// that every loop end, callback and nested tween is passed in order even when one frame spans
// several of them.
class alignas(64) TweenCore : public TweenRunFlags {
public:
    explicit TweenCore(bool isSequence);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Everything a running frame reads sits in the first two cache lines (the class is aligned to
    // them), in the order the frame reads it: flags, clock, the target's liveness record, ease and,
    // for single-value tweens, the value range and the setter. The manager prefetches both lines a
    // few tweens ahead, and the target's liveness record once the first line has arrived.
    // (The run-state flags come first, from TweenRunFlags.)
    bool hasTarget = false;
    bool ignoreTimeScale = false;
    bool snapping = false;
    TweenValueKind valueKind = TweenValueKind::Float;
    int createdFrame = 0;
    float timeScale = 1;
    float duration = 0;
    int completedLoops = 0;
    float position = 0; // within the current loop
    float invDuration = 0; // set at start-up, when the duration is final
    LoopType loopType = LoopType::Restart;
    // The liveness record of `target` (kept alive by it), read directly so that the per-frame
    // check is one load; set together with `target` by BindTarget.
    const ObjectToken* targetToken = nullptr;
    std::unique_ptr<TweenExtras> extras;
    Ease ease = Ease::OutQuad;
    float overshoot = EaseFunctions::kDefaultOvershoot;
    float period = 0;
    bool startupDone = false;
    bool autoKill = true;
    bool isRelative = false;
    TweenValue start, change;
    TweenSetter setter;

    // Colder state.
    Handle<Object> target;
    SequenceCore* parent = nullptr;
    float delay = 0;
    float elapsedDelay = 0;
    int loops = 1; // -1: endless
    std::shared_ptr<TweenToken> token;

    // Binds the tween to `object` (null unbinds): it ends silently once the object is gone.
    void BindTarget(Object* object) {
        target = Handle<Object>(object);
        targetToken = object ? object->Token().get() : nullptr;
        hasTarget = object != nullptr;
    }


    TweenExtras& Extras() {
        if (!extras) extras = std::make_unique<TweenExtras>();
        return *extras;
    }

    bool IsInfinite() const { return loops < 0; }
    double FullDuration() const;
    double FullPosition() const { return static_cast<double>(completedLoops) * duration + position; }
    // Times this close to a loop end or a callback count as reaching it: frame steps are floats, and
    // sixty steps of 1/60 s must end a one-second tween on the sixtieth frame, not the sixty-first.
    static constexpr double kTimeEpsilon = 1e-5;
    bool TargetAlive() const { return !hasTarget || targetToken->object != nullptr; }
    float EasedAt(float normalized) const;
    TweenCore* Root();

    // One frame of `dt` seconds on this tween's own clock (delay first).
    void Advance(float dt);
    // Moves to `full` seconds (clamped to the full duration). Own callbacks (update, step complete,
    // complete) fire when `ownCallbacks`; nested callbacks and nested tweens' own callbacks when
    // `nestedCallbacks`.
    void GotoFull(double full, bool ownCallbacks, bool nestedCallbacks);
    // Ends the tween: completes it first when asked (running its completion once), then runs the
    // kill callback.
    void Kill(bool completeFirst);
    // Ends the tween and its nested tweens without any callback (its target has gone).
    void KillSilently();
    // Jumps to the end and runs the completion once (an endless tween ends with its current loop).
    void CompleteNow(bool nestedCallbacks);
    bool DoStartup();
    // Runs a callback; false when the tween ended inside it.
    bool Fire(const std::function<void()>& cb);
    bool Fire(TweenCallbackField field) {
        if (!extras || !(extras.get()->*field)) return alive;
        auto cb = extras.get()->*field; // the callback may replace itself
        return Fire(cb);
    }

protected:
    // Captures start values; false when the tween cannot run (its target is gone).
    virtual bool Startup() = 0;
    // Plays loop `loop` from `from` to `to` seconds (positions within the loop, forward in time).
    virtual void ApplySpan(int loop, float from, float to, bool loopStart, bool nestedCallbacks) = 0;
    // Back to the start of the first loop with start values applied, without callbacks.
    virtual void RewindSilently() = 0;
    // Between two loops (the new loop index is given).
    virtual void OnLoopBoundary(int newLoop) {}
    // After the tween has ended (sequences end their nested tweens here).
    virtual void OnKilled() {}

    friend class SequenceCore;
};

} // namespace Engine
