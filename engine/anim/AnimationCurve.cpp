/*
 * Evaluates keyed curves and converts them to and from JSON. Lookup depends on m_keys being sorted
 * by time, which the constructor and AddKey both maintain. Evaluate brings the time into the key
 * span with WrapTime, finds the segment by binary search and then blends its two keys. FromJson
 * goes through the sorting constructor, and ToJson writes the texts that Number and WrapFromJson
 * read back.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

WrapMode WrapFromJson(const Engine::Json& j) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s == "Loop" || s == "loop") return WrapMode::Loop;
        if (s == "PingPong" || s == "pingPong" || s == "pingpong") return WrapMode::PingPong;
    } else if (j.is_number_integer()) {
        // Numeric wrap modes as authoring tools store them: 2 loop, 4 ping-pong, others clamp.
        int v = j.get<int>();
        if (v == 2) return WrapMode::Loop;
        if (v == 4) return WrapMode::PingPong;
    }
    return WrapMode::Clamp;
}

const char* WrapName(WrapMode m) {
    switch (m) {
    case WrapMode::Loop:
        return "Loop";
    case WrapMode::PingPong:
        return "PingPong";
    default:
        return "Clamp";
    }
}

float Number(const Engine::Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_number()) return it->get<float>();
    // Infinite slopes are written as text since JSON has no infinity.
    if (it->is_string()) {
        std::string s = it->get<std::string>();
        if (s == "Infinity" || s == "inf") return INFINITY;
        if (s == "-Infinity" || s == "-inf") return -INFINITY;
    }
    return fallback;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
    // Equal inner tangents make the cubic a straight line: from (0, 0) to (2, 10) the slope is 5,
    // and time 1 gives 5. The outer tangents can stay 0, as no segment reads them.
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
    // Flat tangents slow both ends: from (0, 0) to (2, 10), time 0.5 gives about 1.56, where a
    // straight line gives 2.5.
    return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
    // A key whose time is already present goes after its equals, so Evaluate uses its value from
    // that time on.
    auto it = std::upper_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    it = m_keys.insert(it, key);
    return static_cast<int>(it - m_keys.begin());
}

float AnimationCurve::WrapTime(float time) const {
    const float start = StartTime(), end = EndTime(), span = end - start;
    // Keys that all share one time leave no span to wrap in, and fmod by zero would give NaN.
    if (span <= 0) return start;
    WrapMode mode = time < start ? preWrapMode : time > end ? postWrapMode : WrapMode::Clamp;
    switch (mode) {
    case WrapMode::Loop: {
        float r = std::fmod(time - start, span);
        // fmod keeps the sign of its input. With keys from 1 to 3, time 0.5 gives -0.5, then 1.5,
        // so the result is 2.5.
        if (r < 0) r += span;
        return start + r;
    }
    case WrapMode::PingPong: {
        float r = std::fmod(time - start, 2 * span);
        if (r < 0) r += 2 * span;
        // With keys from 1 to 3, time 0.5 gives r = 3.5, which is past the span of 2 and folds
        // back to 0.5, so the result is 1.5.
        return start + (r <= span ? r : 2 * span - r);
    }
    default:
        return std::clamp(time, start, end);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    if (m_keys.size() == 1) return m_keys.front().value;
    time = WrapTime(time);
    // First key whose time is above `time`; the segment is the one before it.
    auto it = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    if (it == m_keys.begin()) return m_keys.front().value;
    // The last key's own time ends here too, since no key lies above it.
    if (it == m_keys.end()) return m_keys.back().value;
    const Keyframe& k0 = *(it - 1);
    const Keyframe& k1 = *it;
    const float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    // This must come before the Hermite sum, where an infinite slope times a zero weight would
    // give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float t = (time - k0.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    // Slopes are per unit of time while t runs from 0 to 1, so they are scaled by the segment's
    // duration.
    const float m0 = k0.outTangent * dt, m1 = k1.inTangent * dt;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

AnimationCurve AnimationCurve::FromJson(const Engine::Json& json) {
    const Engine::Json* keys = &json;
    if (json.is_object()) {
        auto it = json.find("keys");
        if (it == json.end()) it = json.find("m_Curve");
        // This returns before the wrap modes are read, so an object without keys keeps Clamp on
        // both sides.
        if (it == json.end()) return {};
        keys = &*it;
    }
    std::vector<Keyframe> out;
    if (keys->is_array()) {
        for (const auto& k : *keys) {
            if (!k.is_object()) continue;
            out.push_back(Keyframe{Number(k, "time", 0), Number(k, "value", 0), Number(k, "inTangent", 0),
                                   Number(k, "outTangent", 0)});
        }
    }
    AnimationCurve curve(std::move(out));
    if (json.is_object()) {
        if (auto it = json.find("preWrapMode"); it != json.end()) curve.preWrapMode = WrapFromJson(*it);
        if (auto it = json.find("postWrapMode"); it != json.end()) curve.postWrapMode = WrapFromJson(*it);
    }
    return curve;
}

Engine::Json AnimationCurve::ToJson() const {
    auto slope = [](float v) -> Engine::Json {
        // Number turns these texts back into infinite slopes, so a stepped segment stays stepped
        // after saving and loading.
        if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
        return v;
    };
    Engine::Json keys = Engine::Json::array();
    for (const auto& k : m_keys)
        keys.push_back({{"time", k.time},
                        {"value", k.value},
                        {"inTangent", slope(k.inTangent)},
                        {"outTangent", slope(k.outTangent)}});
    return {{"keys", keys}, {"preWrapMode", WrapName(preWrapMode)}, {"postWrapMode", WrapName(postWrapMode)}};
}

} // namespace Engine
