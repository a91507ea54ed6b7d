#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

namespace Engine {

// Something whose time the engine advances once per frame after Update (animators, clip players,
// skeletons, particle systems, trails). Stepping them from one place, in creation order, means every
// Update of a frame sees the same animation state, and LateUpdate the new one. A component that
// has another base (a renderer) mixes this in and calls RegisterAnimated(this) in its constructor.
class Animated {
public:
    virtual ~Animated() = default;
    // One frame: `scaledDt` seconds of game time, `unscaledDt` of real time.
    virtual void AdvanceAnimation(float scaledDt, float unscaledDt) = 0;

protected:
    void RegisterAnimated(Component* self);
};

// A component stepped by the animation system.
class AnimatedComponent : public Component, public Animated {
public:
    AnimatedComponent() { RegisterAnimated(this); }
};

// Steps every active and enabled Animated component once per frame.
class AnimationSystem : public RuntimeService {
public:
    void FrameUpdate() override;
    void Register(Component* c, Animated* a) { m_entries.push_back(Entry{Handle<Component>(c), a}); }
    // Steps by hand (tests, tools).
    void Advance(float scaledDt, float unscaledDt);

private:
    struct Entry {
        Handle<Component> component;
        Animated* animated;
    };
    std::vector<Entry> m_entries;
};

} // namespace Engine
