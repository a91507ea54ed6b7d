#pragma once
#include <vector>

#include "engine/anim/CatmullRomPath.h"
#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"

namespace Engine {

enum class RotateMode {
    Fast,          // the short way round on each axis
    FastBeyond360, // the literal difference of the angles, full turns included
};

// How a path tween treats depth: Full3D follows every coordinate; the 2D modes keep the object's z.
enum class PathMode { Full3D, TopDown2D, Sidescroller2D };

// Tweens of a transform. Each is bound to the transform: it ends silently when the object goes.
// A null transform gives an empty tween (and an error in the log).
Tween DOMove(Transform* t, Vector3 to, float duration, bool snapping = false);
Tween DOMoveX(Transform* t, float to, float duration, bool snapping = false);
Tween DOMoveY(Transform* t, float to, float duration, bool snapping = false);
Tween DOMoveZ(Transform* t, float to, float duration, bool snapping = false);
Tween DOLocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* t, float to, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* t, float to, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform* t, float to, float duration, bool snapping = false);

Tween DOScale(Transform* t, Vector3 to, float duration);
Tween DOScale(Transform* t, float to, float duration);
Tween DOScaleX(Transform* t, float to, float duration);
Tween DOScaleY(Transform* t, float to, float duration);
Tween DOScaleZ(Transform* t, float to, float duration);

// Euler angles in degrees, applied as the engine does (Z, then X, then Y).
Tween DORotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* t, Quaternion to, float duration);
Tween DOLocalRotateQuaternion(Transform* t, Quaternion to, float duration);

// Moves through the way-points, starting where the transform is; the speed along the path is
// constant before easing. `resolution` is the number of length samples per segment.
Tween DOPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
             PathMode mode = PathMode::Full3D, int resolution = 10);
Tween DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float duration,
                  PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);
Tween DOPath(Transform* t, const std::vector<Vector2>& waypoints, float duration,
             PathType type = PathType::Linear, int resolution = 10);

// Ends the tweens bound to `target`; returns how many.
int DOKill(Object* target, bool complete = false);

} // namespace Engine
