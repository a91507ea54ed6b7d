#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

namespace Engine {

struct SkeletonEventData {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One named animation of a skeleton: its length and, for drawing, the sprite of each frame
// ("{skin}" in a frame name stands for the current skin's name).
struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    float fps = 12;
    std::vector<std::string> frames;
    std::vector<SkeletonEventData> events; // sorted by time
};

// A skin: the look of the skeleton (its sprite when an animation has no frames of its own).
struct SkinData {
    std::string name;
    std::string sprite;
};

// The data of a skeletal figure, authored as JSON:
//   {"name", "defaultSkin", "skins": [{"name", "sprite"}] (or {"name": {"sprite"}}),
//    "animations": [{"name", "duration", "fps", "frames": [...], "events": [{"name", "time",
//    "int", "float", "string"}]}]}
class SkeletonData {
public:
    std::string name;
    std::string defaultSkin;
    std::vector<SkinData> skins;
    std::vector<SkeletonAnimationData> animations;

    const SkeletonAnimationData* FindAnimation(std::string_view animationName) const;
    const SkinData* FindSkin(std::string_view skinName) const;

    // Null (the reason logged) when the document is not skeleton data.
    static std::shared_ptr<SkeletonData> FromJson(const Engine::Json& json);
    static std::shared_ptr<SkeletonData> FromText(std::string_view text);

    // True the first time: problems with shared data are logged once.
    bool FirstReport(const std::string& key) const { return m_reported.insert(key).second; }

private:
    mutable std::set<std::string, std::less<>> m_reported;
};

} // namespace Engine
