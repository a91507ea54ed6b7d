/*
 * Ties skeleton data, skin and animation state together and turns the entry on track 0 into a
 * sprite name. SetSkeletonData forces a rebuild through Initialize, AdvanceAnimation feeds time to
 * the state, and CurrentSprite only reads the result. Without data there is no skeleton, and the
 * sprite name is empty.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    m_data = std::move(data);
    Initialize(true);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (m_skeleton && !overwrite) return;
    if (!m_data) {
        m_skeleton.reset();
        if (m_state) m_state->Reset();
        return;
    }
    m_skeleton = std::make_unique<Skeleton>(m_data);
    if (!initialSkinName.empty()) {
        try {
            m_skeleton->SetSkin(initialSkinName);
        } catch (const std::exception& e) {
            // SetSkin throws before changing anything, so the figure keeps the data's default
            // skin.
            Log::Error(std::string("SkeletonAnimation: ") + e.what());
        }
    }
    // The state object is kept (and emptied) so pointers to it stay valid across re-initialising.
    if (m_state)
        m_state->Reset();
    else
        m_state = std::make_unique<SkeletonAnimationState>(m_data);
    // Must follow the Reset above, which would drop the entry again.
    if (!startingAnimation.empty()) m_state->SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::AdvanceAnimation(float scaledDt, float unscaledDt) {
    if (m_state) m_state->Update((unscaledTime ? unscaledDt : scaledDt) * timeScale);
}

std::string SkeletonAnimation::CurrentSprite() const {
    if (!m_skeleton) return {};
    const SkinData* skin = m_skeleton->Skin();
    std::string sprite;
    if (m_state)
        if (TrackEntryRef e = m_state->GetCurrent(0);
            e && e->Animation() && !e->Animation()->frames.empty()) {
            const auto& frames = e->Animation()->frames;
            const int n = static_cast<int>(frames.size());
            // At 12 fps, 0.5 s gives index 6; with 4 frames a loop shows frame 6 % 4 = 2, while a
            // non-looping entry holds frame 3. The double modulo keeps a negative index in range.
            int index = static_cast<int>(std::floor(e->AnimationTime() * e->Animation()->fps));
            index = e->loop ? ((index % n) + n) % n : std::min(std::max(index, 0), n - 1);
            sprite = frames[static_cast<size_t>(index)];
        }
    if (sprite.empty()) return skin ? skin->sprite : std::string();
    // Only the first "{skin}" is replaced; 6 is its length.
    if (auto at = sprite.find("{skin}"); at != std::string::npos)
        sprite.replace(at, 6, skin ? skin->name : "");
    return sprite;
}

} // namespace Engine
