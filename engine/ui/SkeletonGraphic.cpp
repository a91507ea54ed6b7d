/*
 * Feeds the animation's current frame to the image base class as an override sprite on every draw.
 */
#include "engine/ui/SkeletonGraphic.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/FieldSet.h"

namespace Engine::UI {

std::shared_ptr<Engine::Sprite> SkeletonGraphic::FrameSprite() {
    const SkeletonAnimation* skeleton = GetComponent<SkeletonAnimation>();
    if (!skeleton) return nullptr;
    const std::string name = skeleton->CurrentSprite();
    if (name.empty()) return nullptr;
    auto it = m_cache.find(name);
    if (it != m_cache.end()) return it->second;
    // The result is cached by name, so changing the resolver later doesn't affect names already
    // looked up.
    std::shared_ptr<Engine::Sprite> s = resolver ? resolver(name) : Assets::Load<Engine::Sprite>(name);
    // Misses are kept too, so a missing frame is asked for once.
    m_cache.emplace(name, s);
    return s;
}

void SkeletonGraphic::Draw(UIDrawContext& context) {
    // Must precede the base draw. A null frame clears the override, which brings back the image's
    // own sprite.
    SetOverrideSprite(FrameSprite());
    Image::Draw(context);
}

void SkeletonGraphic::DescribeFields(FieldSet<SkeletonGraphic>& f) {
    f.Base<Image>();
}

} // namespace Engine::UI
