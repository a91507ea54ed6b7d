#pragma once
#include "engine/core/Vector.h"

namespace Match3::FlightPath {

// A flight has landed once it is this close to its target (it is then put exactly on it).
inline constexpr float kArriveDistance = 0.001f;
// A flight still in the air after this long is put on its target: nothing holds gravity for ever.
inline constexpr float kMaxFlightSeconds = 3.0f;
// The slowest a node flight's clock runs (its path per second), whatever its template asks.
inline constexpr float kMinNodeSpeed = 0.25f;

// The sideways bend of a node flight: the right direction turned by `angleDegrees` about the view axis,
// `length` long.
Engine::Vector3 NodeOffset(float angleDegrees, float length);
// The node flight's clock after a frame: it runs down from 1 to 0 at `speed` (never slower than the
// minimum), never below 0.
float NodeTime(float time, float deltaTime, float speed);
// Where a node flight is at clock `time`: the blend from (target + offset * time) towards the start by
// `time`, so at 1 it is on the start and at 0 exactly on the target.
Engine::Vector3 NodePosition(Engine::Vector3 start, Engine::Vector3 target, Engine::Vector3 offset,
                             float time);
// Whether a flight at `position` after `elapsed` seconds counts as landed.
bool Landed(Engine::Vector3 position, Engine::Vector3 target, float elapsed);

} // namespace Match3::FlightPath
