/*
 * Draws each visible particle of the ParticleSystem on the same object as a scaled, tinted sprite,
 * creating a white default sprite on first need and keeping it.
 */
#include "engine/anim/ParticleSystemRenderer.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {

void ParticleSystemRenderer::Render(RenderContext& context) {
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    if (!ps || ps->ParticleCount() == 0) return;
    if (!sprite) sprite = Sprite::Create(Texture::White(), {}, {0.5f, 0.5f}, 4.0f);
    // World-space particles already hold world positions, so applying the object's matrix would
    // move them twice.
    const Matrix4x4 space = ps->main.localSpace ? transform()->LocalToWorldMatrix() : Matrix4x4::Identity();
    for (const auto& p : ps->Particles()) {
        if (p.color.a <= 0 || p.size <= 0) continue;
        // The sprite is scaled so that a particle of size 1 is one world unit across.
        const Vector2 world = sprite->WorldSize();
        // A sprite 2 units wide and a particle of size 0.5 give a scale of 0.25.
        const float k = world.x > 0 ? p.size / world.x : p.size;
        const Matrix4x4 m = space * Matrix4x4::TRS(p.position, Quaternion::Identity(), Vector3{k, k, 1});
        context.DrawSprite(*sprite, m, p.color, false, false, blend);
    }
}

} // namespace Engine
