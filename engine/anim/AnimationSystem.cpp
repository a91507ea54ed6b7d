#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

AnimatedComponent::AnimatedComponent() {
    if (Runtime* rt = Runtime::Current()) rt->Service<AnimationSystem>().Register(this);
}

void AnimationSystem::FrameUpdate() { Advance(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

void AnimationSystem::Advance(float scaledDt, float unscaledDt) {
    bool dead = false;
    // Components made while stepping wait for the next frame.
    const size_t count = m_components.size();
    for (size_t i = 0; i < count; ++i) {
        AnimatedComponent* c = m_components[i].Get();
        if (!c) {
            dead = true;
            continue;
        }
        if (!c->IsActiveAndEnabled()) continue;
        try {
            c->AdvanceAnimation(scaledDt, unscaledDt);
        } catch (const std::exception& e) {
            Log::Exception("Animation of '" + c->Name() + "': " + e.what());
        }
    }
    if (dead)
        m_components.erase(std::remove_if(m_components.begin(), m_components.end(), [](const auto& h) { return !h; }),
                           m_components.end());
}

} // namespace Engine
