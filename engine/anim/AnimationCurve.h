#pragma once
#include <vector>

#include "engine/io/Json.h"

namespace Engine {

// One key of an animation curve: the value at a time and the slopes on either side of it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// What a curve answers outside the time span of its keys.
enum class WrapMode { Clamp, Loop, PingPong };

// A curve of keys joined by cubic Hermite segments: between two keys the value follows the
// Hermite polynomial through both values with the first key's out-slope and the second key's
// in-slope (slopes per unit of time). An infinite slope on either side makes the segment a step
// that holds the first key's value. Used for authored easing and paths of offsets.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Keeps the keys sorted by time; returns the index of the new key.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    int Length() const { return static_cast<int>(m_keys.size()); }
    bool Empty() const { return m_keys.empty(); }
    float StartTime() const { return m_keys.empty() ? 0 : m_keys.front().time; }
    float EndTime() const { return m_keys.empty() ? 0 : m_keys.back().time; }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    // {"keys": [{"time", "value", "inTangent", "outTangent"}...], "preWrapMode", "postWrapMode"};
    // a bare array of keys is accepted too. Unknown members are ignored.
    static AnimationCurve FromJson(const Engine::Json& json);
    Engine::Json ToJson() const;

private:
    float WrapTime(float time) const;
    std::vector<Keyframe> m_keys;
};

} // namespace Engine
