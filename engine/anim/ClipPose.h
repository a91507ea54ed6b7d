#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Handle.h"

namespace Engine {

class Component;
class GameObject;
class Sprite;

// A clip's curves bound to the objects below one animated object: finds each curve's child and
// component once, then writes the sampled values to them. Curves whose object or component is
// missing are reported once (through `report`) and skipped.
class ClipPose {
public:
    using Reporter = std::function<void(const std::string& key, const std::string& message)>;

    void Bind(GameObject* root, std::shared_ptr<const AnimationClip> clip, const Reporter& report);
    void Bind(GameObject* root, const AnimationClip* clip, const Reporter& report);
    void Clear();
    bool Bound(const AnimationClip* clip) const { return m_clip == clip && m_bound; }
    bool HasCurves() const { return m_clip && !m_clip->curves.empty(); }

    // Writes every curve's value at `clipTime` seconds into the clip.
    void Sample(float clipTime);

private:
    struct Target {
        const ClipCurve* curve = nullptr;
        Handle<GameObject> object;
        Handle<Component> component;
        // Sprites by key index, loaded on first use.
        std::vector<std::shared_ptr<Sprite>> sprites;
        std::vector<bool> spriteLoaded;
    };
    void Apply(Target& t, float clipTime);

    const AnimationClip* m_clip = nullptr;
    std::shared_ptr<const AnimationClip> m_keep; // keeps a clip bound by shared pointer alive
    bool m_bound = false;
    std::vector<Target> m_targets;
    Reporter m_report;
    std::string m_owner;
};

} // namespace Engine
