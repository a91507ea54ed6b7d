/*
 * Keeps animated components in order of registration and steps the active and enabled ones,
 * dropping entries whose component is gone.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

void Animated::RegisterAnimated(Component* self) {
    // Without a current runtime nothing is registered, and no later attempt is made here.
    if (Runtime* rt = Runtime::Current()) rt->Service<AnimationSystem>().Register(self, this);
}

void AnimationSystem::FrameUpdate() {
    Advance(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void AnimationSystem::Advance(float scaledDt, float unscaledDt) {
    bool dead = false;
    // Components made while stepping wait for the next frame.
    const size_t count = m_entries.size();
    // Goes by index because a step may register components and move the vector's storage. Dead
    // entries are erased only after the loop, so indexes stay valid.
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_entries[i].component.Get();
        if (!c) {
            dead = true;
            continue;
        }
        if (!c->IsActiveAndEnabled()) continue;
        try {
            m_entries[i].animated->AdvanceAnimation(scaledDt, unscaledDt);
        } catch (const std::exception& e) {
            Log::Exception(std::string("Animation step: ") + e.what());
        }
    }
    if (dead) std::erase_if(m_entries, [](const Entry& e) { return !e.component; });
}

} // namespace Engine
