#pragma once
#include <cmath>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace Engine {

// How a tweened value is interpolated: component-wise for numbers and vectors, spherically for
// rotations.
enum class TweenValueKind : uint8_t { Float, Vector2, Vector3, Color, Quaternion };

// The value of a tween in a type-free form: up to four floats.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

// Conversion between the value types the tweening layer accepts and TweenValue.
template <class T> struct TweenTraits;

template <> struct TweenTraits<float> {
    static constexpr TweenValueKind kKind = TweenValueKind::Float;
    static TweenValue To(float x) { return {{x, 0, 0, 0}}; }
    static float From(const TweenValue& t) { return t.v[0]; }
};

// Integers tween as floats and are rounded to the nearest whole number on every step.
template <> struct TweenTraits<int> {
    static constexpr TweenValueKind kKind = TweenValueKind::Float;
    static TweenValue To(int x) { return {{static_cast<float>(x), 0, 0, 0}}; }
    static int From(const TweenValue& t) { return static_cast<int>(std::lround(t.v[0])); }
};

template <> struct TweenTraits<Vector2> {
    static constexpr TweenValueKind kKind = TweenValueKind::Vector2;
    static TweenValue To(Vector2 x) { return {{x.x, x.y, 0, 0}}; }
    static Vector2 From(const TweenValue& t) { return {t.v[0], t.v[1]}; }
};

template <> struct TweenTraits<Vector3> {
    static constexpr TweenValueKind kKind = TweenValueKind::Vector3;
    static TweenValue To(Vector3 x) { return {{x.x, x.y, x.z, 0}}; }
    static Vector3 From(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2]}; }
};

template <> struct TweenTraits<Color> {
    static constexpr TweenValueKind kKind = TweenValueKind::Color;
    static TweenValue To(Color x) { return {{x.r, x.g, x.b, x.a}}; }
    static Color From(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2], t.v[3]}; }
};

template <> struct TweenTraits<Quaternion> {
    static constexpr TweenValueKind kKind = TweenValueKind::Quaternion;
    static TweenValue To(Quaternion x) { return {{x.x, x.y, x.z, x.w}}; }
    static Quaternion From(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2], t.v[3]}; }
};

} // namespace Engine
