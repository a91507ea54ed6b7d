/*
 * Stateless arithmetic for one frame of a chip's fall: the caller keeps velocity and offset and
 * passes them in again each frame.
 */
#include "src/board/ChipMotion.h"

#include <algorithm>
#include <cmath>

namespace Match3 {

float AccelerateFall(float velocity, float dt, const FallTunables& tunables) {
    if (velocity == 0) velocity = tunables.startVelocity;
    velocity += tunables.acceleration * dt;
    return std::min(velocity, tunables.maxVelocity);
}

bool NearSlot(Engine::Vector3 offset, float dt, float velocity) {
    const float step = dt * velocity;
    // Squares are compared, so the reach is about 1.05 steps: at velocity 27 and dt 0.02 a step is
    // 0.54 and the limit about 0.566.
    return offset.SqrMagnitude() < 1.1f * step * step;
}

Engine::Vector3 GravityMove(Engine::Vector3 offset, float dt, float velocity) {
    Engine::Vector3 direction = -offset;
    if (std::fabs(offset.x) > 0.1f) direction.x = offset.x < 0 ? 1.0f : -1.0f;
    if (std::fabs(offset.y) > 0.1f) direction.y = offset.y < 0 ? 1.0f : -1.0f;
    if (direction.SqrMagnitude() == 0) return offset;
    return offset + direction.Normalized() * (velocity * dt);
}

Engine::Vector3 MoveTowardsZero(Engine::Vector3 offset, float maxStep) {
    const float length = offset.Magnitude();
    // Returning exact zero here prevents both an overshoot past the slot and a division by zero
    // below.
    if (length <= maxStep || length == 0) return Engine::Vector3{};
    return offset - offset * (maxStep / length);
}

const char* LandingClip(float velocity) {
    if (velocity < 1.0f) return nullptr;
    return velocity < 10.7f ? "Landing" : "Landing2";
}

} // namespace Match3
