/*
 * Moves UI objects along bent paths and shakes them. A flight is a tween from 0 to 1 whose steps
 * place the object on the straight line plus a sideways offset. The shake components record the
 * object's place in OnEnable, write offsets from that place in Update and put it back in
 * OnDisable, so whatever else moves the object while they are enabled is overwritten. ShakeObject
 * does the same as a routine, without a component.
 */
#include "src/ui/CurvePathTween.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(Tavrin::Scripts::Animation::UGUICurvePathTween)
LV_REGISTER_COMPONENT(ShakeMonobehaviour)
LV_REGISTER_COMPONENT(ShakeCenterMonobehaviour)

namespace Tavrin::Scripts::Animation {

void UGUICurvePathTween::Play(Engine::Vector2 targetPos) {
    const Engine::Vector3 world = transform()->Position();
    _startPos = {world.x, world.y};
    _targetPos = targetPos;
    const Engine::Vector2 delta = targetPos - _startPos;
    const Engine::Vector2 d = delta.Normalized();
    // Unit vector at a right angle to the flight. Flying along +x it is (0, -1); the unmirrored
    // side of -1 turns that into (0, 1), so positive curve values bend the path towards +y, and
    // mirror bends it the other way.
    const Engine::Vector2 normal = Engine::Vector2{d.y, -d.x}.Normalized();
    // Overwrites the duration field: 600 units at speed 300 give 2 s. A speed of zero or less
    // keeps the set duration.
    if (speedType == SppeedType::Speed && speed > 0) duration = delta.Magnitude() / speed;
    const float side = mirror ? 1.0f : -1.0f;
    // The tween's callbacks hold a handle instead of this, because the component may be destroyed
    // during the flight.
    Engine::Handle<UGUICurvePathTween> self(this);
    auto step = [self, normal, side](float t) {
        UGUICurvePathTween* me = self.Get();
        if (!me) return;
        const Engine::Vector2 p = me->_startPos + (me->_targetPos - me->_startPos) * t +
                                  normal * (side * me->offDistance * me->pathCurve.Evaluate(t));
        me->transform()->SetPosition({p.x, p.y, 0});
    };
    Engine::Tween tween = Engine::Tween::Float(0, 1, duration, step).SetTarget(this);
    if (!easeCurve.Empty())
        tween.SetEase(easeCurve);
    else
        tween.SetEase(Engine::Ease::Linear);
    tween.OnComplete([self] {
        if (UGUICurvePathTween* me = self.Get(); me && me->OnComplete) me->OnComplete();
    });
}

Engine::Sequence& UGUICurvePathTween::PlayIn(Engine::Sequence& sequence, Engine::Vector2 targetPos,
                                             float delay) {
    if (delay > 0) sequence.AppendInterval(delay);
    Engine::Handle<UGUICurvePathTween> self(this);
    sequence.AppendCallback([self, targetPos] {
        if (UGUICurvePathTween* me = self.Get()) me->Play(targetPos);
    });
    return sequence;
}

// The target keeps its own speedType, speed and mirror.
void UGUICurvePathTween::CopyTo(UGUICurvePathTween& tween) const {
    tween.duration = duration;
    tween.pathCurve = pathCurve;
    tween.offDistance = offDistance;
    tween.easeCurve = easeCurve;
}

} // namespace Tavrin::Scripts::Animation

namespace {
Engine::Vector3 InsideUnitSphere() {
    // Draws from the enclosing cube until a point falls inside the sphere. The sphere fills about
    // 52% of the cube, so two tries are enough on average.
    for (;;) {
        Engine::Vector3 p{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                          Engine::Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}
} // namespace

Engine::Routine ShakeAnimator::ShakeObject(Engine::Transform* target, float time, float shakeAmount,
                                           float decreaseFactor) {
    Engine::Handle<Engine::Transform> t(target);
    if (!t) co_return;
    const Engine::Vector3 p0 = t->LocalPosition();
    while (time > 0) {
        // Checked again after every wait, as the target may have been destroyed between frames.
        if (!t) co_return;
        t->SetLocalPosition(p0 + InsideUnitSphere() * shakeAmount);
        // The factor scales how fast time runs out, not the strength: time 1 with factor 2 shakes
        // for 0.5 s at full amount. It must be positive for the loop to end.
        time -= Engine::Time::DeltaTime() * decreaseFactor;
        co_await Engine::NextFrame{};
    }
    if (t) t->SetLocalPosition(p0);
}

void ShakeMonobehaviour::Reset() {
    currentTime = 0;
    curCycle = 0;
    curPositonShake = positionShake;
    curAngleShake = angleShake;
    // Halves round to even, as the cycle count of the data is meant.
    if (fCycleCount > 0) cycleCount = static_cast<int>(std::nearbyint(fCycleCount));
}

void ShakeMonobehaviour::RestoreStart() {
    transform()->SetLocalPosition(startPosition);
    transform()->SetLocalEulerAngles(startAngles);
}

void ShakeMonobehaviour::OnEnable() {
    startPosition = transform()->LocalPosition();
    startAngles = transform()->LocalEulerAngles();
    Reset();
}

void ShakeMonobehaviour::OnDisable() {
    RestoreStart();
}

void ShakeMonobehaviour::Restart() {
    // Enabling goes through OnEnable, which records the present place as the new start. When
    // already enabled, the old start is kept, because the present place includes a shake offset.
    if (!Enabled()) {
        SetEnabled(true);
        return;
    }
    Reset();
    RestoreStart();
}

void ShakeMonobehaviour::Update() {
    if (curCycle >= cycleCount) {
        if (autoDisable) SetEnabled(false);
        return;
    }
    currentTime += unscaleTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    // A long frame may finish several cycles, and the remainder carries into the next one.
    while (currentTime >= cycleTime) {
        currentTime -= cycleTime;
        ++curCycle;
        if (curCycle >= cycleCount) {
            RestoreStart();
            return;
        }
        if (!fixShake) {
            // Strength falls in equal steps: with six cycles the second runs at 5/6 and the last
            // at 1/6.
            const float k = static_cast<float>(cycleCount - curCycle) / static_cast<float>(cycleCount);
            if (positionShake != Engine::Vector3{}) curPositonShake = positionShake * k;
            if (angleShake != Engine::Vector3{}) curAngleShake = angleShake * k;
        }
    }
    const float pi = 3.14159265f;
    // With bothDir a cycle is a full sine wave, swinging to both sides; without it, half a wave,
    // out to one side and back.
    const float a = std::sin(currentTime * (bothDir ? 2 * pi : pi) / cycleTime);
    if (positionShake != Engine::Vector3{})
        transform()->SetLocalPosition(startPosition + curPositonShake * a);
    if (angleShake != Engine::Vector3{}) transform()->SetLocalEulerAngles(startAngles + curAngleShake * a);
}

std::vector<Engine::Vector3> ShakeCenterMonobehaviour::GetShakePositions() const {
    // 0.71 is close to the sine of 45 degrees, so the diagonal offsets are about as long as the
    // straight ones.
    const float d = shakeDistance, e = 0.71f * d;
    return {{-e, e, 0}, {e, -e, 0}, {e, e, 0}, {-e, -e, 0}, {0, d, 0}, {0, -d, 0}, {-d, 0, 0}, {d, 0, 0}};
}

// Has to be called after shakeDistance or startIndex changes while enabled, since Update uses the
// stored offsets.
void ShakeCenterMonobehaviour::Refresh() {
    index = startIndex;
    shakeTargets = GetShakePositions();
    currentTime = 0;
}

void ShakeCenterMonobehaviour::OnEnable() {
    // A cycle time of zero would keep the loop in Update from ever ending.
    if (cycleTime == 0) cycleTime = 0.05f;
    if (shakeDistance == 0) shakeDistance = 10;
    startPosition = transform()->LocalPosition();
    Refresh();
}

void ShakeCenterMonobehaviour::OnDisable() {
    transform()->SetLocalPosition(startPosition);
}

void ShakeCenterMonobehaviour::Update() {
    if (shakeTargets.empty()) return;
    currentTime += unscaleTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    while (currentTime >= cycleTime) {
        currentTime -= cycleTime;
        index = (index + 1) % static_cast<int>(shakeTargets.size());
    }
    // Brings a negative startIndex into range: with eight offsets, -1 becomes 7.
    const int i = ((index % static_cast<int>(shakeTargets.size())) + static_cast<int>(shakeTargets.size())) %
                  static_cast<int>(shakeTargets.size());
    // The half wave is zero at both ends of a cycle, so the switch to the next offset happens at
    // the centre without a jump.
    transform()->SetLocalPosition(startPosition + shakeTargets[static_cast<size_t>(i)] *
                                                      std::sin(currentTime * 3.14159265f / cycleTime));
}
