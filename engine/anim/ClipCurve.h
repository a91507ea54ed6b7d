#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"

#include "engine/anim/AnimationCurve.h"

namespace Engine {

// The kind of component a clip curve writes to, found on the bound object.
enum class CurveTarget { GameObject, Transform, Graphic, Image, Text, SpriteRenderer, CanvasGroup };

// The property a clip curve writes. Vector and colour properties are animated one component per curve.
enum class CurveProperty {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Alpha,
    Sprite,
    Active,
};

// A sprite a clip shows from `time` on (sprites switch, they do not blend).
struct SpriteKey {
    float time = 0;
    std::string sprite; // resource path
};

// One animated property of a clip, bound like any animation system binds: the path of a child below
// the animated object ("" for the object itself, "root/Lantern" for a grandchild), the type of the
// component on it and the property. Numbers follow Hermite keys (or linear or stepped ones as
// authored); the active flag and sprites always step.
//   {"path", "type": "Transform|GameObject|Image|Text|Graphic|SpriteRenderer|CanvasGroup",
//    "property": "localPosition.x|localEulerAngles.z|localScale.y|color.a|alpha|sprite|active|...",
//    "interpolation": "hermite" (default, the keys' own slopes) | "linear" | "constant",
//    "keys": [{"time", "value", "inTangent", "outTangent"}] or, for sprites, [{"time", "sprite"}]}
struct ClipCurve {
    std::string path;
    CurveTarget target = CurveTarget::Transform;
    CurveProperty property = CurveProperty::PositionX;
    AnimationCurve curve;
    std::vector<SpriteKey> sprites; // sorted by time
    bool stepped = false;

    // The number the curve gives at `time` (seconds into the clip); steps hold the last key passed.
    float Evaluate(float time) const;
    // The sprite path shown at `time` (empty before the first key or without sprite keys).
    const std::string* SpriteAt(float time) const;
    float EndTime() const;

    // Null, with the reason in `error`, for a curve that cannot be bound.
    static std::optional<ClipCurve> FromJson(const Engine::Json& json, std::string& error);
};

} // namespace Engine
