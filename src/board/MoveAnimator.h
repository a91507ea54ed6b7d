#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldSet.h"
#include "src/board/SceneAssistant.h"
#include "src/ui/UIFieldTraits.h"

namespace Match3 {

// The scene's movement tweens of board objects: the flight of a collected piece to its goal counter
// (a short dip, then a rise whose pace depends on how far it climbs) and the plain moves of the
// shuffle. The curves are authored with the scene.
class MoveAnimator : public SceneAssistant<MoveAnimator> {
public:
    Engine::AnimationCurve CombineCurve;
    Engine::AnimationCurve ShuffleCurve;
    float firstMinTime = 0.14f;
    float firstMaxTime = 0.18f;
    float secondUpTime = 0.85f;
    float secondCenterTime = 0.65f;
    float secondDownTime = 0.45f;
    LV_FIELDS(MoveAnimator, CombineCurve, ShuffleCurve, firstMinTime, firstMaxTime, secondUpTime, secondCenterTime,
              secondDownTime)

    // Tweens the object's position to `to` with the default easing; `from` and `curve` are not used.
    static Engine::Tween MoveObject(Engine::Transform* object, Engine::Vector3 from, Engine::Vector3 to,
                                    float duration, const Engine::AnimationCurve* curve = nullptr);

    // Flies the object from `start` to `end`; answers the total seconds.
    float PlayCollectionEffect(Engine::Transform* object, Engine::Vector3 start, Engine::Vector3 end);

    // The factor of the second leg for a rise of `dy` board units (strict comparisons).
    float SecondLegFactor(float dy) const;
    // The second leg's seconds after a first leg of `d1`.
    float SecondLegDuration(float d1, float dy) const;
};

} // namespace Match3
