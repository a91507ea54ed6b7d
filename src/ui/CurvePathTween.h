#pragma once
#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/templates/FieldSet.h"
#include "src/ui/UIFieldTraits.h"

namespace Tavrin::Scripts::Animation {

// Flies its UI object from where it is to a point along a curve bent sideways by `pathCurve`.
class UGUICurvePathTween : public Engine::Component {
public:
    enum class SppeedType { Duration = 0, Speed = 1 };

    Engine::Vector2 _startPos, _targetPos;
    Engine::AnimationCurve pathCurve;
    Engine::AnimationCurve easeCurve;
    float offDistance = 1;
    SppeedType speedType = SppeedType::Duration;
    float duration = 1;
    float speed = 1;
    bool mirror = false;
    std::function<void()> OnComplete;

    void Play(Engine::Vector2 targetPos);
    // Appends (after `delay` when positive) a start of the flight; the flight itself runs on its own.
    Engine::Sequence& PlayIn(Engine::Sequence& sequence, Engine::Vector2 targetPos, float delay);
    void CopyTo(UGUICurvePathTween& tween) const;

    LV_FIELDS(UGUICurvePathTween, pathCurve, easeCurve, offDistance, speedType, duration, speed, mirror)
};

} // namespace Tavrin::Scripts::Animation

LV_ENUM_NAMES(Tavrin::Scripts::Animation::UGUICurvePathTween::SppeedType, Duration, Speed)

// Shakes an object for a while (a routine stepped by whoever starts it).
class ShakeAnimator {
public:
    static Engine::Routine ShakeObject(Engine::Transform* target, float time, float shakeAmount,
                                       float decreaseFactor);
};

// Shakes its object back and forth for a number of cycles, fading unless fixed, then stops.
class ShakeMonobehaviour : public Engine::Component {
public:
    Engine::Vector3 positionShake, angleShake;
    float cycleTime = 0.2f;
    int cycleCount = 6;
    bool fixShake = false;
    bool unscaleTime = false;
    bool bothDir = true;
    float fCycleCount = 0;
    bool autoDisable = true;
    float currentTime = 0;
    int curCycle = 0;
    Engine::Vector3 curPositonShake, curAngleShake;
    float curFovShake = 0;
    Engine::Vector3 startPosition, startAngles;

    void Restart();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    LV_FIELDS(ShakeMonobehaviour, positionShake, angleShake, cycleTime, cycleCount, fixShake, unscaleTime,
              bothDir, fCycleCount, autoDisable)

private:
    void Reset();
    void RestoreStart();
};

// Shakes its object through eight offsets around where it was, one per cycle, while enabled.
class ShakeCenterMonobehaviour : public Engine::Component {
public:
    float cycleTime = 0.2f;
    float shakeDistance = 1;
    int startIndex = 0;
    bool unscaleTime = false;
    std::vector<Engine::Vector3> shakeTargets;
    float currentTime = 0;
    Engine::Vector3 startPosition;
    int index = 0;

    virtual std::vector<Engine::Vector3> GetShakePositions() const;
    void Refresh();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    LV_FIELDS(ShakeCenterMonobehaviour, cycleTime, shakeDistance, startIndex, unscaleTime)
};
