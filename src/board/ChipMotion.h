#pragma once
#include "engine/core/Vector.h"

namespace Match3 {

// The falling speeds a chip uses, read from the board settings.
struct FallTunables {
    float startVelocity = 4.5f;
    float acceleration = 32.0f;
    float maxVelocity = 27.0f;
};

// One frame of a falling chip's speed: a chip at rest starts at the start speed, then gains
// acceleration × dt up to the top speed.
float AccelerateFall(float velocity, float dt, const FallTunables& tunables);

// Whether a chip `offset` away from its slot is close enough to land this frame (before asking the
// slot whether it may fall on).
bool NearSlot(Engine::Vector3 offset, float dt, float velocity);

// One frame of the gravity motion towards the slot: an axis more than 0.1 off moves at full rate,
// so a chip off in both axes moves at 45 degrees; an axis within 0.1 only contributes what is left.
Engine::Vector3 GravityMove(Engine::Vector3 offset, float dt, float velocity);

// One frame of the final settling: the offset moves towards zero by at most `maxStep`.
Engine::Vector3 MoveTowardsZero(Engine::Vector3 offset, float maxStep);

// The landing clip for a landing speed: none below 1, "Landing" below 10.7, "Landing2" above.
const char* LandingClip(float velocity);

} // namespace Match3
