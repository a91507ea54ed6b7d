#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TweenCore.h"
#include "engine/anim/TweenValue.h"
#include "engine/routine/Awaitables.h"

namespace Engine {

class GameObject;
class Sequence;

// Weak reference to a tween or sequence with the settings and controls both share. It tests
// empty once the tween has ended (completed with auto-kill, killed, or its target destroyed);
// every call on an empty reference does nothing. Setters return the reference for chaining:
//     DOLocalMoveY(t, y + 150, 1.8f).SetEase(Ease::OutBack).OnComplete([this] { ... });
template <class Self> class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(TweenCore* core) {
        if (core) m_token = core->token;
    }

    bool IsActive() const { return Core() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const { return Core() && Core()->playing && !Core()->complete; }
    bool IsComplete() const { return Core() && Core()->complete; }
    // Part of a sequence (controlled by it, not on its own).
    bool IsNested() const { return Core() && Core()->parent; }

    // --- settings (before the tween starts) ---
    Self& SetEase(Ease ease, float overshoot = EaseFunctions::kDefaultOvershoot, float period = 0) {
        if (auto* c = Core()) {
            c->ease = ease == Ease::Unset ? Ease::OutQuad : ease;
            c->overshoot = overshoot;
            c->period = period;
            if (c->extras) {
                c->extras->easeCurve.reset();
                c->extras->easeFunction = nullptr;
            }
        }
        return self();
    }
    // The curve's key span is stretched over the tween's duration.
    Self& SetEase(const AnimationCurve& curve) {
        if (auto* c = Core()) {
            c->Extras().easeCurve = std::make_shared<const AnimationCurve>(curve);
            c->Extras().easeFunction = nullptr;
        }
        return self();
    }
    Self& SetEase(std::function<float(float)> ease) {
        if (auto* c = Core()) c->Extras().easeFunction = std::move(ease);
        return self();
    }
    Self& SetDelay(float seconds) {
        if (auto* c = Core(); c && !c->parent && !c->started) {
            c->delay = seconds > 0 ? seconds : 0;
            c->delayComplete = c->delay <= 0;
        }
        return self();
    }
    // loops: -1 for endless (not inside sequences, where endless becomes once).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (auto* c = Core(); c && !c->started) {
            c->loops = loops == 0 ? 1 : loops < 0 ? -1 : loops;
            c->loopType = type;
        }
        return self();
    }
    // true: runs on unscaled time (on while the game is paused by time scale 0).
    Self& SetUpdate(bool ignoreTimeScale) {
        if (auto* c = Core()) c->ignoreTimeScale = ignoreTimeScale;
        return self();
    }
    Self& SetAutoKill(bool autoKill = true) {
        if (auto* c = Core()) c->autoKill = autoKill;
        return self();
    }
    // Binds the tween to an object: it ends silently when the object is destroyed.
    Self& SetTarget(Object* target) {
        if (auto* c = Core()) c->BindTarget(target);
        return self();
    }
    Self& SetLink(Object* target) { return SetTarget(target); }
    Self& SetId(std::string id) {
        if (auto* c = Core()) c->Extras().id = std::move(id);
        return self();
    }
    Self& SetRelative(bool relative = true) {
        if (auto* c = Core(); c && !c->startupDone) c->isRelative = relative;
        return self();
    }
    Self& SetTimeScale(float scale) {
        if (auto* c = Core()) c->timeScale = scale < 0 ? 0 : scale;
        return self();
    }

    // --- callbacks (one of each; a later call replaces the earlier) ---
    Self& OnStart(std::function<void()> f) { return Set(&TweenExtras::onStart, std::move(f)); }
    Self& OnPlay(std::function<void()> f) { return Set(&TweenExtras::onPlay, std::move(f)); }
    Self& OnUpdate(std::function<void()> f) { return Set(&TweenExtras::onUpdate, std::move(f)); }
    Self& OnStepComplete(std::function<void()> f) { return Set(&TweenExtras::onStepComplete, std::move(f)); }
    Self& OnComplete(std::function<void()> f) { return Set(&TweenExtras::onComplete, std::move(f)); }
    Self& OnKill(std::function<void()> f) { return Set(&TweenExtras::onKill, std::move(f)); }

    // --- controls (on a nested tween they do nothing: its sequence controls it) ---
    void Play() const {
        if (auto* c = Root()) {
            bool was = c->playing;
            c->playing = true;
            if (!was && c->started) c->Fire(&TweenExtras::onPlay);
        }
    }
    void Pause() const {
        if (auto* c = Root()) c->playing = false;
    }
    void TogglePause() const {
        if (auto* c = Root()) c->playing ? Pause() : Play();
    }
    // Back to the start (values restored, no callbacks) and playing; the delay runs again when asked.
    void Restart(bool includeDelay = true) const {
        if (auto* c = Root()) {
            if (c->startupDone) c->GotoFull(0, false, false);
            c->complete = false;
            if (includeDelay && c->delay > 0) {
                c->delayComplete = false;
                c->elapsedDelay = 0;
            }
            c->playing = true;
        }
    }
    // Back to the start (values restored, no callbacks) and paused.
    void Rewind() const {
        if (auto* c = Root()) {
            if (c->startupDone) c->GotoFull(0, false, false);
            c->complete = false;
            c->playing = false;
        }
    }
    // Jumps to the end: the completion runs (once); nested callbacks of a sequence only when asked.
    void Complete(bool withNestedCallbacks = false) const {
        if (auto* c = Root(); c && !c->complete) {
            c->CompleteNow(withNestedCallbacks);
            if (c->alive && c->complete && c->autoKill) c->Kill(false);
        }
    }
    // Ends the tween. With `complete`, it first jumps to the end and runs its completion (once, and
    // not at all if it had completed already); without, the completion never runs.
    void Kill(bool complete = false) const {
        if (auto* c = Root()) c->Kill(complete);
    }
    // Jumps to `seconds` (loops included) without callbacks.
    void Goto(float seconds, bool andPlay = false) const {
        if (auto* c = Root()) {
            c->delayComplete = true;
            c->GotoFull(seconds, false, false);
            c->playing = andPlay;
        }
    }

    // --- queries ---
    float Duration(bool includeLoops = true) const {
        auto* c = Core();
        if (!c) return 0;
        return includeLoops ? static_cast<float>(c->FullDuration()) : c->duration;
    }
    float Elapsed(bool includeLoops = true) const {
        auto* c = Core();
        if (!c) return 0;
        if (includeLoops) return static_cast<float>(c->FullPosition());
        return c->complete ? c->duration : static_cast<float>(c->position);
    }
    float ElapsedPercentage(bool includeLoops = true) const {
        float d = Duration(includeLoops);
        return d > 0 ? Elapsed(includeLoops) / d : (IsComplete() ? 1.0f : 0.0f);
    }
    int CompletedLoops() const { return Core() ? Core()->completedLoops : 0; }
    int Loops() const { return Core() ? Core()->loops : 0; }
    float Delay() const { return Core() ? Core()->delay : 0; }

    // Routine waits: `co_await tween.WaitForCompletion();`. Both end at once for an ended tween.
    WaitWhile WaitForCompletion() const {
        auto tok = m_token;
        return WaitWhile([tok] { return tok && tok->core && tok->core->alive && !tok->core->complete; });
    }
    WaitWhile WaitForKill() const {
        auto tok = m_token;
        return WaitWhile([tok] { return tok && tok->core && tok->core->alive; });
    }

    template <class S> bool operator==(const TweenRef<S>& o) const { return Core() == o.CoreForCompare(); }
    TweenCore* CoreForCompare() const { return Core(); }

    // Runtime side.
    TweenCore* internal_Core() const { return Core(); }

protected:
    TweenCore* Core() const {
        TweenCore* c = m_token ? m_token->core : nullptr;
        return c && c->alive ? c : nullptr;
    }
    TweenCore* Root() const {
        TweenCore* c = Core();
        return c && !c->parent ? c : nullptr;
    }
    Self& self() { return static_cast<Self&>(*this); }
    Self& Set(TweenCallbackField field, std::function<void()> f) {
        if (auto* c = Core()) c->Extras().*field = std::move(f);
        return self();
    }
    std::shared_ptr<TweenToken> m_token;
};

// A tween of one value (or of a position along a path), and the entry points that make tweens.
class Tween : public TweenRef<Tween> {
public:
    using TweenRef<Tween>::TweenRef;

    // A tween from getter() (read when the tween starts) to `end` over `duration` seconds.
    // `getter` may be null (nullptr) when the tween is given its start with From(value).
    template <class T, class G, class S> static Tween To(G&& getter, S&& setter, T end, float duration);
    // A tween of a plain value with a per-update callback.
    template <class F> static Tween Float(float from, float to, float duration, F&& onUpdate) {
        return To<float>(nullptr, std::forward<F>(onUpdate), to, duration).From(from);
    }
    // Integers are rounded to the nearest whole number at every update; the last update gives `to`.
    template <class F> static Tween Int(int from, int to, float duration, F&& onUpdate) {
        return To<int>(nullptr, std::forward<F>(onUpdate), to, duration).From(from);
    }
    // Runs `callback` after `delay` seconds (unscaled when `ignoreTimeScale`).
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
    static Sequence NewSequence();

    // Ends every tween bound to `target`; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target, bool playingOnly = false);
    static int PlayingCount();
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();

    // Turns a tween around before it starts: the current value becomes the end and the given end
    // the start, applied at once (relative: the start is current + end).
    Tween& From(bool relative = false);
    // Starts from `value` instead of the current value.
    template <class T> Tween& From(T value) {
        auto v = TweenTraits<T>::To(value);
        return FromValue(v);
    }
    Tween& SetSnapping(bool snapping = true);

    using TweenRef<Tween>::Kill;

private:
    Tween& FromValue(const TweenValue& v);
    static Tween MakeValue(TweenValueKind kind, std::function<TweenValue()> getter, TweenSetter setter,
                           const TweenValue& end, float duration);
};

// A timeline of tweens, intervals and callbacks:
//     auto s = Tween::NewSequence();
//     s.Append(DOScale(t, 1.2f, 0.15f)).Append(DOScale(t, 1.5f, 0.08f)).AppendCallback([] { ... });
// A tween goes into at most one sequence and only before it has started; nested tweens are
// controlled by the sequence. Items may be added while the sequence plays, until it completes.
class Sequence : public TweenRef<Sequence> {
public:
    using TweenRef<Sequence>::TweenRef;

    Sequence& Append(const Tween& t) { return InsertTween(EndTime(), t.internal_Core()); }
    Sequence& Append(const Sequence& s) { return InsertTween(EndTime(), s.internal_Core()); }
    // At the start of the item added last.
    Sequence& Join(const Tween& t) { return InsertTween(LastInsert(), t.internal_Core()); }
    Sequence& Join(const Sequence& s) { return InsertTween(LastInsert(), s.internal_Core()); }
    Sequence& Insert(float at, const Tween& t) { return InsertTween(at, t.internal_Core()); }
    Sequence& Insert(float at, const Sequence& s) { return InsertTween(at, s.internal_Core()); }
    Sequence& Prepend(const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
    Sequence& JoinCallback(std::function<void()> callback) {
        return InsertCallback(LastInsert(), std::move(callback));
    }

    operator Tween() const { return Tween(internal_Core()); }

private:
    float EndTime() const;
    float LastInsert() const;
    Sequence& InsertTween(float at, TweenCore* t);
    SequenceCore* Seq() const;
};

namespace detail {
template <class F> bool IsNullCallable(const F& f) {
    if constexpr (std::is_same_v<std::decay_t<F>, std::nullptr_t>)
        return true;
    else if constexpr (std::is_constructible_v<bool, const F&>)
        return !static_cast<bool>(f);
    else
        return false;
}
} // namespace detail

template <class T, class G, class S> Tween Tween::To(G&& getter, S&& setter, T end, float duration) {
    // The caller's callables are captured as they are (not wrapped in std::function first), so
    // small lambdas stay inside the tween without a heap block of their own.
    std::function<TweenValue()> get;
    if constexpr (!std::is_same_v<std::decay_t<G>, std::nullptr_t>)
        if (!detail::IsNullCallable(getter))
            get = [g = std::forward<G>(getter)] { return TweenTraits<T>::To(g()); };
    TweenSetter set;
    if constexpr (!std::is_same_v<std::decay_t<S>, std::nullptr_t>)
        if (!detail::IsNullCallable(setter))
            set = [s = std::forward<S>(setter)](const TweenValue& v) { s(TweenTraits<T>::From(v)); };
    return MakeValue(TweenTraits<T>::kKind, std::move(get), std::move(set), TweenTraits<T>::To(end),
                     duration);
}

} // namespace Engine
