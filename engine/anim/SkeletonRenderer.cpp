#include "engine/anim/SkeletonRenderer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/templates/AssetSource.h"

namespace Engine {

std::shared_ptr<Sprite> SkeletonRenderer::CurrentSprite() {
    const SkeletonAnimation* skeleton = GetComponent<SkeletonAnimation>();
    if (!skeleton) return nullptr;
    const std::string name = skeleton->CurrentSprite();
    if (name.empty()) return nullptr;
    auto it = m_cache.find(name);
    if (it != m_cache.end()) return it->second;
    // Without a resolver of its own, sprites come from the asset source templates are read from.
    std::shared_ptr<Sprite> s = resolver ? resolver(name) : Assets::Load<Sprite>(name);
    // Misses are kept too, so a missing sprite is asked for once.
    m_cache.emplace(name, s);
    return s;
}

void SkeletonRenderer::Render(RenderContext& context) {
    if (color.a <= 0) return;
    if (auto s = CurrentSprite()) context.DrawSprite(*s, transform()->LocalToWorldMatrix(), color);
}

} // namespace Engine
