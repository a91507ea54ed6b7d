/*
 * Tweens the positions of board objects, either as a single move or as a two-leg collection
 * flight. For the flight, PlayCollectionEffect draws a random first-leg time and SecondLegDuration
 * derives the second from it and the climb.
 */
#include "src/board/MoveAnimator.h"

#include <cmath>

#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Random.h"
#include "engine/templates/ComponentRegistry.h"

namespace Match3 {

Engine::Tween MoveAnimator::MoveObject(Engine::Transform* object, Engine::Vector3 /*from*/, Engine::Vector3 to,
                                       float duration, const Engine::AnimationCurve* /*curve*/) {
    return Engine::DOMove(object, to, duration);
}

float MoveAnimator::SecondLegFactor(float dy) const {
    if (dy > 6) return secondDownTime;
    if (dy > 4.5f) return secondCenterTime;
    return secondUpTime;
}

// The time grows with the distance: with the default factors, d1 = 0.16 and dy = 5 give 5 × 0.16 ×
// 0.65 = 0.52 seconds. A drop of 5 takes the secondUpTime factor and lasts 0.68.
float MoveAnimator::SecondLegDuration(float d1, float dy) const { return std::fabs(dy) * d1 * SecondLegFactor(dy); }

float MoveAnimator::PlayCollectionEffect(Engine::Transform* object, Engine::Vector3 start, Engine::Vector3 end) {
    const float d1 = Engine::Random::Range(firstMinTime, firstMaxTime);
    const float dy = end.y - start.y;
    const float dip = Engine::Random::Range(0.9f, 1.5f);
    const float d2 = SecondLegDuration(d1, dy);
    // Without an object nothing moves, yet the same duration is answered.
    if (object) {
        Engine::Sequence flight = Engine::Tween::NewSequence();
        flight.Append(Engine::DOMove(object, Engine::Vector3{start.x, start.y - dip, start.z}, d1));
        flight.Append(Engine::DOMove(object, end, d2).SetEase(Engine::Ease::InOutSine));
    }
    return d1 + d2;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::MoveAnimator)
