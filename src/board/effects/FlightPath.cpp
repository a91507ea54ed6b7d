/*
 * Stateless arithmetic for a bent flight: the caller keeps the clock, start and offset and passes
 * them in each frame.
 */
#include "src/board/effects/FlightPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Match3::FlightPath {

Engine::Vector3 NodeOffset(float angleDegrees, float length) {
    const float radians = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians) * length, std::sin(radians) * length, 0};
}

float NodeTime(float time, float deltaTime, float speed) {
    return std::max(0.0f, time - deltaTime * std::max(speed, kMinNodeSpeed));
}

// With start (0,0), target (10,0), offset (0,2) and time 0.5, the blend runs from (10,1) halfway
// to the start and gives (5,0.5).
Engine::Vector3 NodePosition(Engine::Vector3 start, Engine::Vector3 target, Engine::Vector3 offset,
                             float time) {
    if (time <= 0) return target;
    return Engine::Vector3::Lerp(target + offset * time, start, time);
}

bool Landed(Engine::Vector3 position, Engine::Vector3 target, float elapsed) {
    return Engine::Vector3::Distance(position, target) <= kArriveDistance || elapsed >= kMaxFlightSeconds;
}

} // namespace Match3::FlightPath
