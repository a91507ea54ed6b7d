#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

namespace Engine {

// Base of the components whose time the engine advances once per frame after Update (animators,
// clip players, skeletons, particle systems, trails). Stepping them from one place, in creation
// order, means every Update of a frame sees the same animation state, and LateUpdate the new one.
class AnimatedComponent : public Component {
public:
    AnimatedComponent();

    // One frame: `scaledDt` seconds of game time, `unscaledDt` of real time.
    virtual void AdvanceAnimation(float scaledDt, float unscaledDt) = 0;
};

// Steps every active AnimatedComponent once per frame.
class AnimationSystem : public RuntimeService {
public:
    void FrameUpdate() override;
    void Register(AnimatedComponent* c) { m_components.emplace_back(c); }
    // Steps by hand (tests, tools).
    void Advance(float scaledDt, float unscaledDt);

private:
    std::vector<Handle<AnimatedComponent>> m_components;
};

} // namespace Engine
