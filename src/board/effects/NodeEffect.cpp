/*
 * Feeds the frame-by-frame strike flight with positions on a bent path. Speed and offset are drawn
 * once per flight, the clock runs down each frame, and the position is computed from the fixed
 * start rather than from the last position.
 */
#include "src/board/effects/NodeEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/effects/FlightPath.h"

LV_REGISTER_COMPONENT(Match3::NodeEffect)

namespace Match3 {

namespace {
// Equal limits return the value directly and use up no random number.
float DrawIn(const Engine::MinMaxFloat& range) {
    return range.min == range.max ? range.min : Engine::Random::Range(range.min, range.max);
}
} // namespace

void NodeEffect::Initialize() {
    StrikeEffect::Initialize();
    trail = gameObject()->GetComponent<Engine::TrailRenderer>();
    Draw();
}

void NodeEffect::Draw() {
    _speed = DrawIn(speed);
    const float angle = DrawIn(offsetAngle);
    const float length = DrawIn(offsetDistace);
    offset = FlightPath::NodeOffset(angle, length);
}

void NodeEffect::Reset() {
    StrikeEffect::Reset();
    time = 1;
    // Zero marks the speed as not drawn, which makes the next position request draw speed and
    // offset again.
    _speed = 0;
}

Engine::Vector3 NodeEffect::GetNewPosition(Engine::Vector3 point) {
    // A reused flight is reset to speed 0: it draws again rather than crawling at the minimum.
    if (_speed <= 0) Draw();
    // At speed 2 and a frame of 0.1 s, the clock goes from 1 to 0.8.
    time = FlightPath::NodeTime(time, Engine::Time::DeltaTime(), _speed);
    return FlightPath::NodePosition(startPosition, point, offset, time);
}

Engine::Routine NodeEffect::Death() {
    // Waits as long as the trail's own time, so the effect is not complete while the trail is
    // still fading.
    if (Engine::TrailRenderer* t = trail.Get()) co_await Engine::WaitForSeconds{t->time};
}

} // namespace Match3
