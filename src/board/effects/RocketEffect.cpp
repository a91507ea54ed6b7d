/*
 * Moves a point straight at the target and adds a shrinking side offset to it. The first position
 * request of a flight fixes the starting point and the ratio between way and offset; later
 * requests advance both from there.
 */
#include "src/board/effects/RocketEffect.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(Match3::RocketEffect)

namespace Match3 {

void RocketEffect::Initialize() {
    StrikeEffect::Initialize();
    _speed = Engine::Random::Range(speed.min, speed.max);
    const float angle = Engine::Random::Range(offsetAngle.min, offsetAngle.max) * 3.14159265f / 180.0f;
    const float length = Engine::Random::Range(offsetDistace.min, offsetDistace.max);
    offset = Engine::Vector3{std::cos(angle), std::sin(angle), 0} * length;
    distance.reset();
    m_started = false;
}

void RocketEffect::Reset() {
    StrikeEffect::Reset();
    distance.reset();
    m_started = false;
}

Engine::Vector3 RocketEffect::GetNewPosition(Engine::Vector3 point) {
    const float dt = Engine::Time::DeltaTime();
    if (!m_started) {
        m_started = true;
        // The point on the line is kept apart from the transform, whose position includes the
        // offset.
        m_onLine = transform()->Position();
        const float side = offset.Magnitude();
        // This is a ratio, not a length: a way of 10 with an offset of 2 gives 5. At speed 10 and
        // 0.1 s the point moves 1 and the offset shrinks by 0.2, so both finish after ten such
        // frames.
        distance = side > 0 ? (point - m_onLine).Magnitude() / side : 0.0f;
    }
    if (distance && *distance != 0) {
        const float shrink = _speed * dt / *distance;
        const float side = offset.Magnitude();
        offset = side <= shrink ? Engine::Vector3{} : offset * ((side - shrink) / side);
    }
    const Engine::Vector3 way = point - m_onLine;
    const float left = way.Magnitude();
    const float step = std::max(_speed, minSpeed) * dt;
    // A way of 0 also takes the first branch, so the division never sees a zero length.
    m_onLine = left <= step ? point : m_onLine + way * (step / left);
    return m_onLine + offset;
}

} // namespace Match3
