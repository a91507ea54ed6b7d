/*
 * Builds the tweens that animate a transform's position, scale, rotation or movement along a path.
 * Every entry point that makes a tween ends up in Make, which receives a lambda that reads the
 * current value, one that writes a new value, and the end value packed as a TweenValue. World and
 * local variants, and the three axes, share templates, so their lambdas capture nothing and get
 * the transform as an argument. Snapping, shortest-angle and path settings are put on the tween
 * right after it is made, before it first advances.
 */
#include "engine/anim/TransformTweens.h"

#include "engine/anim/BoundTween.h"

namespace Engine {
namespace {

// Get and Set are deduced, so the lambda types reach MakeBoundTween unchanged instead of being
// wrapped here. Callers pass their public function's name as `what`.
template <class Get, class Set>
Tween Make(Transform* t, TweenValueKind kind, TweenValue end, float duration, Get get, Set set,
           const char* what) {
    return MakeBoundTween(t, kind, end, duration, get, set, what);
}

TweenValue V3(Vector3 v) {
    return TweenTraits<Vector3>::To(v);
}
TweenValue F(float f) {
    return TweenTraits<float>::To(f);
}
Vector3 AsV3(const TweenValue& v) {
    return TweenTraits<Vector3>::From(v);
}

// `local` is a template argument so that the setters stay stateless (one word inside the tween).
template <int Axis, bool local>
Tween MoveAxis(Transform* t, float to, float duration, bool snapping, const char* what) {
    // Only one float is tweened, so the other two coordinates are never part of the start or end
    // value.
    Tween tw = Make(
        t, TweenValueKind::Float, F(to), duration,
        [](Transform* tr) {
            Vector3 p = local ? tr->LocalPosition() : tr->Position();
            return F(Axis == 0 ? p.x : Axis == 1 ? p.y : p.z);
        },
        [](Transform* tr, const TweenValue& v) {
            // The position is read afresh at every update and only one component replaced, so
            // tweens on different axes can run together. If a Y tween reaches 5 while other code
            // has moved the object to (4, 2, 3), it writes (4, 5, 3); a position kept from the
            // start would undo the X move.
            Vector3 p = local ? tr->LocalPosition() : tr->Position();
            (Axis == 0 ? p.x : Axis == 1 ? p.y : p.z) = v.v[0];
            local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
        },
        what);
    // On an empty tween this does nothing, so no null test is needed here.
    return tw.SetSnapping(snapping);
}

// Works like MoveAxis, but there is no local flag: the getter and setter both use the local scale.
template <int Axis> Tween ScaleAxis(Transform* t, float to, float duration, const char* what) {
    return Make(
        t, TweenValueKind::Float, F(to), duration,
        [](Transform* tr) {
            Vector3 s = tr->LocalScale();
            return F(Axis == 0 ? s.x : Axis == 1 ? s.y : s.z);
        },
        [](Transform* tr, const TweenValue& v) {
            // Re-reading the scale keeps what other tweens have written to the remaining two axes.
            Vector3 s = tr->LocalScale();
            (Axis == 0 ? s.x : Axis == 1 ? s.y : s.z) = v.v[0];
            tr->SetLocalScale(s);
        },
        what);
}

// Interpolates three Euler angles as a plain vector instead of an orientation, which is what lets
// a rotation run through more than one full turn.
template <bool local>
Tween Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode, const char* what) {
    Tween tw = Make(
        t, TweenValueKind::Vector3, V3(euler), duration,
        [](Transform* tr) { return V3(local ? tr->LocalEulerAngles() : tr->EulerAngles()); },
        [](Transform* tr, const TweenValue& v) {
            local ? tr->SetLocalEulerAngles(AsV3(v)) : tr->SetEulerAngles(AsV3(v));
        },
        what);
    // The core is null when the tween is empty, hence the test. The mode matters when the angles
    // wrap: from 350 to 10 degrees, Fast turns 20 degrees forward, while FastBeyond360 takes the
    // literal difference and turns 340 degrees back.
    if (auto* c = static_cast<TweenerCore*>(tw.internal_Core())) c->shortestAngles = mode == RotateMode::Fast;
    return tw;
}

template <bool local>
Tween Path(Transform* t, std::vector<Vector3> points, float duration, PathType type, PathMode mode,
           int resolution, const char* what) {
    // The end value is left blank because the destination comes from the way-points stored below.
    Tween tw = Make(
        t, TweenValueKind::Vector3, TweenValue{}, duration,
        [](Transform* tr) { return V3(local ? tr->LocalPosition() : tr->Position()); },
        [](Transform* tr, const TweenValue& v) {
            local ? tr->SetLocalPosition(AsV3(v)) : tr->SetPosition(AsV3(v));
        },
        what);
    if (auto* c = static_cast<TweenerCore*>(tw.internal_Core())) {
        // The settings are allocated for path tweens alone, so the other tweens made here don't
        // carry way-points.
        c->pathSettings = std::make_unique<TweenerCore::PathSettings>();
        c->isPath = true;
        // The tween takes over the vector, so the caller's way-points need not outlive the call.
        c->pathSettings->waypoints = std::move(points);
        c->pathSettings->type = type;
        c->pathSettings->resolution = resolution;
        // Both 2D modes set the same flag, so TopDown2D and Sidescroller2D behave alike here.
        c->pathSettings->keepZ = mode != PathMode::Full3D;
    }
    return tw;
}

} // namespace

// Tweens the whole world position as one vector, so unlike the axis versions it overwrites all
// three coordinates at every update.
Tween DOMove(Transform* t, Vector3 to, float duration, bool snapping) {
    return Make(
               t, TweenValueKind::Vector3, V3(to), duration, [](Transform* tr) { return V3(tr->Position()); },
               [](Transform* tr, const TweenValue& v) { tr->SetPosition(AsV3(v)); }, "DOMove")
        .SetSnapping(snapping);
}
Tween DOMoveX(Transform* t, float to, float d, bool s) {
    return MoveAxis<0, false>(t, to, d, s, "DOMoveX");
}
Tween DOMoveY(Transform* t, float to, float d, bool s) {
    return MoveAxis<1, false>(t, to, d, s, "DOMoveY");
}
Tween DOMoveZ(Transform* t, float to, float d, bool s) {
    return MoveAxis<2, false>(t, to, d, s, "DOMoveZ");
}

// Reads and writes the position relative to the parent, so the object still follows a parent that
// moves during the tween.
Tween DOLocalMove(Transform* t, Vector3 to, float duration, bool snapping) {
    return Make(
               t, TweenValueKind::Vector3, V3(to), duration,
               [](Transform* tr) { return V3(tr->LocalPosition()); },
               [](Transform* tr, const TweenValue& v) { tr->SetLocalPosition(AsV3(v)); }, "DOLocalMove")
        .SetSnapping(snapping);
}
Tween DOLocalMoveX(Transform* t, float to, float d, bool s) {
    return MoveAxis<0, true>(t, to, d, s, "DOLocalMoveX");
}
Tween DOLocalMoveY(Transform* t, float to, float d, bool s) {
    return MoveAxis<1, true>(t, to, d, s, "DOLocalMoveY");
}
Tween DOLocalMoveZ(Transform* t, float to, float d, bool s) {
    return MoveAxis<2, true>(t, to, d, s, "DOLocalMoveZ");
}

Tween DOScale(Transform* t, Vector3 to, float duration) {
    return Make(
        t, TweenValueKind::Vector3, V3(to), duration, [](Transform* tr) { return V3(tr->LocalScale()); },
        [](Transform* tr, const TweenValue& v) { tr->SetLocalScale(AsV3(v)); }, "DOScale");
}
// Uniform scaling: 1.5 becomes the end value (1.5, 1.5, 1.5), whatever the proportions at the
// start.
Tween DOScale(Transform* t, float to, float duration) {
    return DOScale(t, Vector3{to, to, to}, duration);
}
Tween DOScaleX(Transform* t, float to, float d) {
    return ScaleAxis<0>(t, to, d, "DOScaleX");
}
Tween DOScaleY(Transform* t, float to, float d) {
    return ScaleAxis<1>(t, to, d, "DOScaleY");
}
Tween DOScaleZ(Transform* t, float to, float d) {
    return ScaleAxis<2>(t, to, d, "DOScaleZ");
}

Tween DORotate(Transform* t, Vector3 e, float d, RotateMode m) {
    return Rotate<false>(t, e, d, m, "DORotate");
}
Tween DOLocalRotate(Transform* t, Vector3 e, float d, RotateMode m) {
    return Rotate<true>(t, e, d, m, "DOLocalRotate");
}

// Tweens the orientation as a single quaternion. A quaternion can't express extra full turns, so
// use DORotate with FastBeyond360 for spins.
Tween DORotateQuaternion(Transform* t, Quaternion to, float duration) {
    return Make(
        t, TweenValueKind::Quaternion, TweenTraits<Quaternion>::To(to), duration,
        [](Transform* tr) { return TweenTraits<Quaternion>::To(tr->Rotation()); },
        [](Transform* tr, const TweenValue& v) { tr->SetRotation(TweenTraits<Quaternion>::From(v)); },
        "DORotateQuaternion");
}

Tween DOLocalRotateQuaternion(Transform* t, Quaternion to, float duration) {
    return Make(
        t, TweenValueKind::Quaternion, TweenTraits<Quaternion>::To(to), duration,
        [](Transform* tr) { return TweenTraits<Quaternion>::To(tr->LocalRotation()); },
        [](Transform* tr, const TweenValue& v) { tr->SetLocalRotation(TweenTraits<Quaternion>::From(v)); },
        "DOLocalRotateQuaternion");
}

Tween DOPath(Transform* t, std::vector<Vector3> points, float d, PathType type, PathMode mode,
             int resolution) {
    return Path<false>(t, std::move(points), d, type, mode, resolution, "DOPath");
}

Tween DOLocalPath(Transform* t, std::vector<Vector3> points, float d, PathType type, PathMode mode,
                  int resolution) {
    return Path<true>(t, std::move(points), d, type, mode, resolution, "DOLocalPath");
}

Tween DOPath(Transform* t, const std::vector<Vector2>& points, float d, PathType type, int resolution) {
    // The range constructor converts each Vector2 to a Vector3.
    std::vector<Vector3> p3(points.begin(), points.end());
    // A 2D mode is fixed here because the points carry no depth of their own; the object keeps its
    // z.
    return Path<false>(t, std::move(p3), d, type, PathMode::Sidescroller2D, resolution, "DOPath");
}

// Kills by bound object, so tweens of other kinds bound to `target` end too, not just those made
// here.
int DOKill(Object* target, bool complete) {
    return Tween::Kill(target, complete);
}

} // namespace Engine
