/*
 * Flies an effect to its target and then runs its ending, all in one routine. The flight is either
 * stepped here each frame, with subclasses proposing positions, or left whole to an overridable
 * routine. After landing come the death sound and clip, a short shrink, the reach callbacks, the
 * release of the gravity lock and the wait for trail and clip. The lock list is shared by all
 * content, so the entry must come off on each way out.
 */
#include "src/board/effects/StrikeEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/ISlotContent.h"

LV_REGISTER_COMPONENT(Match3::StrikeEffect)

namespace Match3 {

namespace StrikeFlight {

// Takes the position a path proposes and makes sure the flight gets nearer. With minSpeed 2 and dt
// 0.1 the least headway is 0.2: from 5 away, a proposal that leaves 4.9 is replaced by a straight
// move that leaves 4.8.
Next Step(Engine::Vector3 current, Engine::Vector3 proposed, Engine::Vector3 target, float dt, float elapsed,
          float minSpeed) {
    Next next{proposed, false};
    const Engine::Vector3 toTarget = target - current;
    const float remaining = toTarget.Magnitude();
    const float least = minSpeed * dt;
    // A path that makes too little headway this frame is pushed on at the least speed.
    if ((target - proposed).Magnitude() > remaining - least && remaining > 0)
        next.position = remaining <= least ? target : current + toTarget * (least / remaining);
    // Running out of time counts as arrival too, and puts the flight on the target from however
    // far away it is.
    if ((target - next.position).Magnitude() <= kArriveDistance || elapsed >= kMaxFlightSeconds) {
        next.position = target;
        next.arrived = true;
    }
    return next;
}

} // namespace StrikeFlight

namespace {

// Takes the flight off the gravity-lock list however its routine ends.
struct LockGuard {
    ILiveContent* effect;
    // After a normal run Unlock has already removed the entry and this finds nothing; it matters
    // when the routine is ended before that point.
    ~LockGuard() {
        auto& lockers = ISlotContent::gravityLockers();
        lockers.erase(std::remove(lockers.begin(), lockers.end(), effect), lockers.end());
    }
};

constexpr float kShrinkSeconds = 0.1f;
constexpr float kShrinkScale = 0.8f;
// A death clip authored to loop must not keep the flight for ever.
constexpr float kMaxDeathClipSeconds = 3.0f;

} // namespace

void StrikeEffect::Reset() {
    IEffect::Reset();
    isComplete = false;
    // Callbacks of the previous flight are dropped, so a reused effect cannot report to its old
    // caller.
    onReach = [] {};
    onReachCoroutine = nullptr;
    target.Reset();
    targetPosition = Engine::Vector3{};
}

void StrikeEffect::Launch() { StartCoroutine(Logic()); }

void StrikeEffect::PlayNamed(const char* name) {
    if (ContentSound* s = sound.Get()) s->Play(name);
    if (ContentAnimator* a = animator.Get()) a->Play(name);
}

void StrikeEffect::ShowChild(const char* name) {
    Engine::GameObject* child = gameObject()->FindChild(name);
    if (!child) return;
    // Moved out to the effect's own parent, so the child neither flies nor shrinks with the
    // effect.
    child->transform()->SetParent(transform()->Parent(), true);
    child->SetActive(true);
}

void StrikeEffect::Unlock() {
    auto& lockers = ISlotContent::gravityLockers();
    lockers.erase(std::remove(lockers.begin(), lockers.end(), this), lockers.end());
}

Engine::Routine StrikeEffect::Logic() {
    // Made before the lock is added, so there is no moment at which the entry lacks its guard.
    LockGuard guard{this};
    if (gravityLocker) ISlotContent::gravityLockers().push_back(this);
    PlayNamed("OnAwake");
    ShowChild("OnAwake");
    startPosition = transform()->Position();

    if (isUseSelfEffect) {
        float elapsed = 0;
        for (;;) {
            // A moving target is followed every frame; without one, the last known position stays
            // the goal.
            if (Engine::Transform* follow = target.Get()) targetPosition = follow->Position();
            const float dt = Engine::Time::DeltaTime();
            const Engine::Vector3 current = transform()->Position();
            const auto next =
                StrikeFlight::Step(current, GetNewPosition(targetPosition), targetPosition, dt, elapsed, minSpeed);
            transform()->SetPosition(next.position);
            if (next.arrived) break;
            co_await Engine::NextFrame{};
            elapsed += Engine::Time::DeltaTime();
        }
    } else {
        // This way the end point is handed over once, and the target handle is not followed.
        co_await MoveToTarget(targetPosition);
    }

    ShowChild("OnDeath");
    PlayNamed("OnDeath");
    const Engine::Vector3 from = transform()->LocalScale();
    for (float t = 0; t < kShrinkSeconds; t += Engine::Time::DeltaTime()) {
        const float k = t / kShrinkSeconds;
        // From scale 1, halfway through gives 0.5 + 0.4 = 0.9. The blend starts at the current
        // scale, so there is no jump.
        transform()->SetLocalScale(from * (1 - k) + Engine::Vector3::One() * (kShrinkScale * k));
        co_await Engine::NextFrame{};
    }

    if (onReach) onReach();
    // The gravity lock is still held while this runs, so whatever the caller does on arrival is
    // finished before the lock goes.
    if (onReachCoroutine) co_await onReachCoroutine();

    // Released before the trail and the clip are waited for, so they do not hold up gravity.
    Unlock();
    co_await Death();
    float waited = 0;
    while (waited < kMaxDeathClipSeconds) {
        ContentAnimator* a = animator.Get();
        if (!a || !a->Enabled() || !a->IsPlaying()) break;
        co_await Engine::NextFrame{};
        waited += Engine::Time::DeltaTime();
    }
    isComplete = true;
}

Engine::Routine StrikeEffect::MoveToTarget(Engine::Vector3 point) {
    const float distance = (point - startPosition).Magnitude();
    // A distance of 10 at speed 5 takes 2 s; a distance of 40 would take 8 s and is cut to 3 s, so
    // it flies faster. A distance of 0 gives 0 s, which skips the loop and its division.
    const float seconds = std::clamp(distance / std::max(flightSpeed, minSpeed), 0.0f, StrikeFlight::kMaxFlightSeconds);
    for (float t = 0; t < seconds; t += Engine::Time::DeltaTime()) {
        transform()->SetPosition(startPosition + (point - startPosition) * (t / seconds));
        co_await Engine::NextFrame{};
    }
    // The loop ends before its fraction is set to 1, so the end point is set here.
    transform()->SetPosition(point);
}

// Proposes a straight step; a way shorter than the step, or 0, gives the point itself and avoids
// overshooting or dividing by zero.
Engine::Vector3 StrikeEffect::GetNewPosition(Engine::Vector3 point) {
    const Engine::Vector3 at = transform()->Position();
    const Engine::Vector3 way = point - at;
    const float step = flightSpeed * Engine::Time::DeltaTime();
    const float left = way.Magnitude();
    return left <= step ? point : at + way * (step / left);
}

// Nothing to wait for by default; a subclass overrides this to stay alive longer after landing.
Engine::Routine StrikeEffect::Death() { co_return; }

} // namespace Match3
