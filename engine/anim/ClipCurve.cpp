/*
 * Reads one animated property of a clip from JSON and gives its value at a time. FromJson checks
 * the binding first, then the keys, and returns either a complete curve or nothing but a reason.
 * Sprite curves fill the sprite list and every other property fills the numeric curve, so EndTime
 * has to pick its source by property. Both kinds of key are sorted by time before they are stored,
 * which the binary searches in Evaluate and SpriteAt depend on.
 */
#include "engine/anim/ClipCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Data files are outside input: a curve of more keys than this is refused rather than walked.
constexpr size_t kMaxKeys = 10000;

// "RectTransform" is an alias of Transform. Other unknown names give no value, which FromJson
// turns into an error instead of falling back to a default.
std::optional<CurveTarget> TargetFromText(const std::string& s) {
    if (s == "GameObject") return CurveTarget::GameObject;
    if (s == "Transform" || s == "RectTransform") return CurveTarget::Transform;
    if (s == "Graphic") return CurveTarget::Graphic;
    if (s == "Image") return CurveTarget::Image;
    if (s == "Text") return CurveTarget::Text;
    if (s == "SpriteRenderer") return CurveTarget::SpriteRenderer;
    if (s == "CanvasGroup") return CurveTarget::CanvasGroup;
    return std::nullopt;
}

std::optional<CurveProperty> PropertyFromText(const std::string& s) {
    static const std::pair<const char*, CurveProperty> names[] = {
        {"localPosition.x", CurveProperty::PositionX},
        {"localPosition.y", CurveProperty::PositionY},
        {"localPosition.z", CurveProperty::PositionZ},
        {"localEulerAngles.x", CurveProperty::RotationX},
        {"localEulerAngles.y", CurveProperty::RotationY},
        {"localEulerAngles.z", CurveProperty::RotationZ},
        {"localScale.x", CurveProperty::ScaleX},
        {"localScale.y", CurveProperty::ScaleY},
        {"localScale.z", CurveProperty::ScaleZ},
        {"color.r", CurveProperty::ColorR},
        {"color.g", CurveProperty::ColorG},
        {"color.b", CurveProperty::ColorB},
        {"color.a", CurveProperty::ColorA},
        {"alpha", CurveProperty::Alpha},
        {"sprite", CurveProperty::Sprite},
        {"active", CurveProperty::Active},
    };
    for (const auto& [name, p] : names)
        if (s == name) return p;
    return std::nullopt;
}

// This test and the next compare enum positions, so the order of CurveProperty matters: transform
// properties must stay first, ending with ScaleZ, and the four colour channels must stay together.
bool IsTransformProperty(CurveProperty p) {
    return p <= CurveProperty::ScaleZ;
}
bool IsColorProperty(CurveProperty p) {
    return p >= CurveProperty::ColorR && p <= CurveProperty::ColorA;
}

// Whether the component type has the property at all.
bool Fits(CurveTarget t, CurveProperty p) {
    // Adding a pair here also needs a matching branch in ClipPose::Apply, which casts and writes
    // according to the target and property accepted here.
    switch (t) {
    case CurveTarget::GameObject:
        return p == CurveProperty::Active;
    case CurveTarget::Transform:
        return IsTransformProperty(p);
    case CurveTarget::Graphic:
    case CurveTarget::Text:
        return IsColorProperty(p);
    case CurveTarget::Image:
    case CurveTarget::SpriteRenderer:
        return IsColorProperty(p) || p == CurveProperty::Sprite;
    case CurveTarget::CanvasGroup:
        return p == CurveProperty::Alpha;
    }
    return false;
}

// A missing key counts as success and leaves `out` at the caller's default; a value that is not a
// number, or is infinite or NaN, fails. Callers that require a key must therefore test for its
// presence themselves.
bool Finite(const Engine::Json& k, const char* key, float& out) {
    auto it = k.find(key);
    if (it == k.end()) return true;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return std::isfinite(out);
}

} // namespace

float ClipCurve::Evaluate(float time) const {
    if (!stepped) return curve.Evaluate(time);
    const auto& keys = curve.Keys();
    if (keys.empty()) return 0;
    // Finds the first key later than `time`, so the one before it is in force. With keys 1 at 0 s
    // and 0 at 0.5 s, 0.49 gives 1 and 0.5 already gives 0. Among keys of equal time the last
    // applies, and before the first key its value is held.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    return it == keys.begin() ? keys.front().value : (it - 1)->value;
}

const std::string* ClipCurve::SpriteAt(float time) const {
    auto it = std::upper_bound(sprites.begin(), sprites.end(), time,
                               [](float t, const SpriteKey& k) { return t < k.time; });
    // Null comes back only when there are no sprite keys; a time before the first key gives the
    // first sprite. The pointer refers into this curve's own list.
    if (it == sprites.begin()) return sprites.empty() ? nullptr : &sprites.front().sprite;
    return &(it - 1)->sprite;
}

float ClipCurve::EndTime() const {
    return property == CurveProperty::Sprite ? (sprites.empty() ? 0 : sprites.back().time) : curve.EndTime();
}

std::optional<ClipCurve> ClipCurve::FromJson(const Engine::Json& j, std::string& error) {
    if (!j.is_object()) {
        error = "a curve is not an object";
        return std::nullopt;
    }
    ClipCurve c;
    auto path = j.find("path");
    if (path != j.end() && !path->is_string()) {
        error = "a curve's \"path\" is not text";
        return std::nullopt;
    }
    if (path != j.end()) c.path = path->get<std::string>();
    const std::string typeName = j.value("type", std::string("Transform"));
    const std::string propertyName = j.contains("property") && j["property"].is_string()
                                         ? j["property"].get<std::string>()
                                         : std::string();
    auto target = TargetFromText(typeName);
    auto property = PropertyFromText(propertyName);
    // Built before the binding is checked, from the raw texts, so that error messages show what
    // the data said even when a name is unknown.
    const std::string where = "curve '" + c.path + "' " + typeName + "." + propertyName;
    if (!target || !property || !Fits(*target, *property)) {
        error = where + ": no such animatable property";
        return std::nullopt;
    }
    c.target = *target;
    c.property = *property;
    auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array() || keys->empty()) {
        error = where + ": \"keys\" is not a list of keys";
        return std::nullopt;
    }
    if (keys->size() > kMaxKeys) {
        error = where + ": more than " + std::to_string(kMaxKeys) + " keys";
        return std::nullopt;
    }
    // Sprite keys have no numbers to blend, so this branch returns before "interpolation" is read
    // and leaves the numeric curve empty.
    if (c.property == CurveProperty::Sprite) {
        for (const auto& k : *keys) {
            float time = 0;
            if (!k.is_object() || !Finite(k, "time", time) || !k.contains("sprite") ||
                !k["sprite"].is_string()) {
                error = where + ": a sprite key needs a \"time\" and a \"sprite\" path";
                return std::nullopt;
            }
            // Negative times are moved to 0, so keys at -1 and 0 end up at the same time.
            c.sprites.push_back(SpriteKey{std::max(0.0f, time), k["sprite"].get<std::string>()});
        }
        // A stable sort keeps keys of equal time in authored order, so the later one in the data
        // is the one that takes effect.
        std::stable_sort(c.sprites.begin(), c.sprites.end(),
                         [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
        c.stepped = true;
        return c;
    }
    const std::string interpolation = j.value("interpolation", std::string("hermite"));
    if (interpolation != "hermite" && interpolation != "linear" && interpolation != "constant") {
        error = where + ": unknown interpolation '" + interpolation + "'";
        return std::nullopt;
    }
    std::vector<Keyframe> frames;
    for (const auto& k : *keys) {
        Keyframe f;
        // "value" is tested with contains because Finite accepts an absent key. Slopes that are
        // left out keep the Keyframe defaults.
        if (!k.is_object() || !k.contains("value") || !Finite(k, "time", f.time) ||
            !Finite(k, "value", f.value) || !Finite(k, "inTangent", f.inTangent) ||
            !Finite(k, "outTangent", f.outTangent)) {
            error = where + ": a key needs a finite \"time\" and \"value\" (and finite slopes)";
            return std::nullopt;
        }
        f.time = std::max(0.0f, f.time);
        frames.push_back(f);
    }
    std::stable_sort(frames.begin(), frames.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (interpolation == "linear") {
        // Hermite slopes equal to each segment's own slope draw straight lines between the keys.
        for (size_t i = 0; i + 1 < frames.size(); ++i) {
            const float dt = frames[i + 1].time - frames[i].time;
            // Keys (0 s, 0) and (2 s, 10) give slope 5. Two keys at the same time would divide by
            // zero, so they get slope 0. Authored slopes are overwritten, except the first key's
            // inTangent and the last key's outTangent, which border no segment.
            const float slope = dt > 0 ? (frames[i + 1].value - frames[i].value) / dt : 0;
            frames[i].outTangent = slope;
            frames[i + 1].inTangent = slope;
        }
    }
    // The active flag steps whatever interpolation was asked for, since there is nothing between
    // on and off.
    c.stepped = interpolation == "constant" || c.property == CurveProperty::Active;
    c.curve = AnimationCurve(std::move(frames));
    return c;
}

} // namespace Engine
