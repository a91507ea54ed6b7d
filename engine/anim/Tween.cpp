/*
 * Implements the parts of the tween and sequence references that need the manager or the concrete
 * cores. Creation and the static calls go through the TweenManager instance; without one, creation
 * gives an empty reference and the queries give zero, false or the default ease. Settings look up
 * the core at each call and do nothing once it has ended. Sequence methods turn append, prepend
 * and interval calls into times on the sequence's own timeline.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/SequenceCore.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/TweenerCore.h"
#include "engine/core/Log.h"

namespace Engine {

Tween Tween::MakeValue(TweenValueKind kind, std::function<TweenValue()> getter, TweenSetter setter,
                       const TweenValue& end, float duration) {
    TweenManager* m = TweenManager::Instance();
    if (!m) return {};
    TweenerCore* c = m->CreateTweener(kind);
    c->getter = std::move(getter);
    c->setter = std::move(setter);
    c->end = end;
    // Negative durations become zero; such a tween is applied in one step and completes the first
    // time it advances.
    c->duration = duration > 0 ? duration : 0;
    return Tween(c);
}

// The wait is the duration of a tween that has no getter or setter, and the callback is its
// completion. Killing it without `complete` therefore cancels the call. Even with a zero delay the
// callback doesn't run inside this function, but when the tween first advances.
Tween Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    Tween t = MakeValue(TweenValueKind::Float, nullptr, nullptr, TweenValue{}, delay);
    t.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
    return t;
}

Sequence Tween::NewSequence() {
    TweenManager* m = TweenManager::Instance();
    if (!m) return {};
    return Sequence(m->CreateSequence());
}

int Tween::Kill(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Instance();
    return m ? m->KillByTarget(target, complete) : 0;
}

int Tween::KillById(const std::string& id, bool complete) {
    TweenManager* m = TweenManager::Instance();
    return m ? m->KillById(id, complete) : 0;
}

int Tween::KillAll(bool complete) {
    TweenManager* m = TweenManager::Instance();
    return m ? m->KillAll(complete) : 0;
}

bool Tween::IsTweening(const Object* target, bool playingOnly) {
    TweenManager* m = TweenManager::Instance();
    return m && m->CountByTarget(target, playingOnly) > 0;
}

int Tween::PlayingCount() {
    TweenManager* m = TweenManager::Instance();
    return m ? m->PlayingCount() : 0;
}

void Tween::SetDefaultEase(Ease ease) {
    // Unset is replaced so that the stored default always names a real curve.
    if (TweenManager* m = TweenManager::Instance())
        m->defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease;
}

Ease Tween::DefaultEase() {
    TweenManager* m = TweenManager::Instance();
    return m ? m->defaultEase : Ease::OutQuad;
}

Tween& Tween::From(bool relative) {
    // Sequences have no single start and end value to swap, so they are left alone.
    if (auto* c = Core(); c && !c->isSequence) static_cast<TweenerCore*>(c)->MakeFrom(nullptr, relative);
    return *this;
}

Tween& Tween::FromValue(const TweenValue& v) {
    auto* c = Core();
    // After startup the start value is already in use, so a late call is ignored.
    if (!c || c->isSequence || c->startupDone) return *this;
    auto* t = static_cast<TweenerCore*>(c);
    t->start = v;
    t->startGiven = true;
    // Written at once, so the object doesn't show its old value during a delay or until the first
    // update.
    if (t->setter && t->TargetAlive()) t->setter(v);
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (auto* c = Core(); c && !c->isSequence) static_cast<TweenerCore*>(c)->snapping = snapping;
    return *this;
}

// --- Sequence ---------------------------------------------------------------------------------

SequenceCore* Sequence::Seq() const {
    // A completed sequence also gives null, which turns every adding method below into a no-op.
    TweenCore* c = Core();
    return c && c->isSequence && !c->complete ? static_cast<SequenceCore*>(c) : nullptr;
}

float Sequence::EndTime() const {
    SequenceCore* s = Seq();
    return s ? s->duration : 0;
}

float Sequence::LastInsert() const {
    SequenceCore* s = Seq();
    return s ? s->lastInsertTime : 0;
}

Sequence& Sequence::InsertTween(float at, TweenCore* t) {
    SequenceCore* s = Seq();
    if (!s) return *this;
    if (!t) {
        Log::Warning("Sequence: the tween to add has already ended");
        return *this;
    }
    // Negative times are moved to the start of the timeline.
    if (!s->Insert(at < 0 ? 0 : at, t))
        Log::Warning("Sequence: a tween that has started or belongs to a sequence cannot be added");
    return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
    SequenceCore* s = Seq();
    TweenCore* c = t.internal_Core();
    // Refusals are sorted out before anything moves: shifting first and then failing would leave a
    // gap at the front.
    if (!s || !c || c->parent || c->started) return InsertTween(0, c);
    // Room is needed for the delay and all loops, with endless counted as one. A delay of 0.5 and
    // three loops of 1 second shift the existing items by 3.5 seconds.
    const float full = c->delay + c->duration * static_cast<float>(c->loops > 0 ? c->loops : 1);
    s->Shift(full);
    return InsertTween(0, c);
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = Seq(); s && seconds > 0) {
        // Marks the interval as the last item, so a Join after it starts with the interval. For a
        // 2-second sequence and an interval of 1, Join lands at 2 and Append at 3.
        s->lastInsertTime = s->duration;
        s->ExtendTo(s->duration + seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* s = Seq(); s && seconds > 0) s->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* s = Seq()) s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    if (SequenceCore* s = Seq()) s->InsertCallback(0, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (SequenceCore* s = Seq()) s->InsertCallback(at < 0 ? 0 : at, std::move(callback));
    return *this;
}

} // namespace Engine
