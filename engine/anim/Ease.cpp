/*
 * Turns normalised time into eased progress and converts between easing selectors and their names.
 * Evaluate holds a closed formula for each curve and hands the longer bounce and elastic shapes to
 * helpers; out and in-out variants of those two are built by mirroring one base curve. FromName
 * and Name share a single table whose order has to follow the Ease enum. There is no state, so
 * calls are independent of each other, and time is not clamped for the caller.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;

// Four parabolas with the same steepness, joined where each reaches 1. As n is d squared, the
// first arc hits 1 at t = 1/d; the second starts there with (-0.5)² + 0.75 = 1, so the curve has
// no jump. Changing one constant alone opens a gap at a join.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine wave whose size grows by 2^(10(t-1)). The phase shift `s` is chosen so that the wave is
// exactly 1 at t = 1 for the given amplitude. `period` is a divisor and must not be zero; Evaluate
// replaces values of zero or less before calling.
float InElastic(float t, float amplitude, float period) {
    // At t = 0 the exponential is still about 0.001 rather than 0, so the ends are returned
    // exactly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s;
    // An amplitude below 1 could not reach 1, and asin(1 / amplitude) would be undefined. For
    // amplitude 1, asin gives a quarter turn, which is the period / 4 used here.
    if (amplitude < 1) {
        amplitude = 1;
        s = period / 4;
    } else {
        s = period / (2 * kPi) * std::asin(1 / amplitude);
    }
    t -= 1;
    return -(amplitude * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
}

// Indexed by the enum's numeric value in both directions, so a new ease must be inserted at the
// same position here and in Ease.
const char* const kNames[] = {
    "Unset",     "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce",
};
constexpr int kNameCount = sizeof(kNames) / sizeof(kNames[0]);

// Reduces a name to lower-case letters and digits, so "Out_Back" and "outBack" both become
// "outback".
std::string Squash(std::string_view s) {
    std::string out;
    for (char c : s)
        if (std::isalnum(static_cast<unsigned char>(c))) out.push_back(static_cast<char>(std::tolower(c)));
    return out;
}

} // namespace

float EaseFunctions::Evaluate(Ease ease, float t, float overshoot, float period) {
    const float s = overshoot;
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2);
    case Ease::InOutQuad:
        // Both halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        float u = -2 * t + 2;
        return 1 - u * u * u / 2;
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        float u = t - 1;
        return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5f) return 8 * t * t * t * t;
        float u = -2 * t + 2;
        return 1 - u * u * u * u / 2;
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint: {
        float u = t - 1;
        return 1 + u * u * u * u * u;
    }
    case Ease::InOutQuint: {
        if (t < 0.5f) return 16 * t * t * t * t * t;
        float u = -2 * t + 2;
        return 1 - u * u * u * u * u / 2;
    }
    case Ease::InExpo:
        return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
        return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        // The max keeps the square root real when t lies slightly outside [0, 1].
        return -(std::sqrt(std::max(0.0f, 1 - t * t)) - 1);
    case Ease::OutCirc: {
        float u = t - 1;
        return std::sqrt(std::max(0.0f, 1 - u * u));
    }
    case Ease::InOutCirc: {
        float u = t * 2;
        if (u < 1) return -0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) - 1);
        u -= 2;
        return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1);
    }
    case Ease::InElastic:
        return InElastic(t, s, period > 0 ? period : 0.3f);
    case Ease::OutElastic:
        return 1 - InElastic(1 - t, s, period > 0 ? period : 0.3f);
    case Ease::InOutElastic: {
        float p = period > 0 ? period : 0.45f;
        return t < 0.5f ? InElastic(2 * t, s, p) / 2 : 1 - InElastic(2 - 2 * t, s, p) / 2;
    }
    case Ease::InBack:
        // Dips below zero first: with the default overshoot, t = 0.5 gives about -0.088.
        return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
        float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
        float k = s * 1.525f;
        float u = t * 2;
        if (u < 1) return 0.5f * (u * u * ((k + 1) * u - k));
        u -= 2;
        return 0.5f * (u * u * ((k + 1) * u + k) + 2);
    }
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value that is not an enumerator, which then behaves as linear.
    return t;
}

// An unknown or empty name yields Unset, which is also what the name "Unset" yields, so callers
// cannot tell the two apart.
Ease EaseFunctions::FromName(std::string_view name) {
    const std::string key = Squash(name);
    for (int i = 0; i < kNameCount; ++i)
        if (Squash(kNames[i]) == key) return static_cast<Ease>(i);
    return Ease::Unset;
}

const char* EaseFunctions::Name(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < kNameCount ? kNames[i] : "Unset";
}

} // namespace Engine
