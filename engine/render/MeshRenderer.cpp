/*
 * Turns a mesh into coloured, textured world-space vertices and hands them to the context, which
 * maps them to target pixels. The vertex list is rebuilt from the mesh and the transform on each
 * draw, so a change to either shows at the next one.
 */
#include "engine/render/MeshRenderer.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldSet.h"

namespace Engine {

void MeshRenderer::Render(RenderContext& context) {
    if (!m_mesh || m_color.a <= 0 || !m_mesh->IsDrawable()) return;
    const Texture* texture = m_sprite ? m_sprite->GetTexture().get() : nullptr;
    // Mesh coordinates run up from the bottom of the sprite's rectangle; the device's run down from
    // the top of the whole texture.
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    // Without a usable texture size the identity mapping above stays, which also avoids dividing
    // by zero.
    if (texture && texture->Width() > 0 && texture->Height() > 0) {
        const RectInt& r = m_sprite->TextureRect();
        const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        u0 = r.x / tw;
        du = r.width / tw;
        v0 = r.y / th;
        dv = r.height / th;
    }
    const Matrix4x4 m = transform()->LocalToWorldMatrix();
    const auto& positions = m_mesh->Vertices();
    const auto& uv = m_mesh->UV();
    std::vector<MeshVertex> vertices;
    vertices.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector2 t = i < uv.size() ? uv[i] : Vector2{};
        // For a 100 by 50 texture and a rectangle at (20, 10) sized 40 by 20, v0 is 0.2 and dv
        // 0.4: mesh v 0 gives 0.6, the rectangle's bottom edge, and v 1 gives 0.2, its top.
        vertices.push_back({m.MultiplyPoint(positions[i]), m_color, {u0 + t.x * du, v0 + (1 - t.y) * dv}});
    }
    context.DrawMesh(texture, vertices, m_mesh->Triangles(), m_blend);
}

void MeshRenderer::DescribeFields(FieldSet<MeshRenderer>& f) {
    f.Base<Renderer>();
    f.Property("sprite", &MeshRenderer::Sprite, &MeshRenderer::SetSprite);
    f.Property("color", &MeshRenderer::Color, &MeshRenderer::SetColor);
    f.Property("blend", &MeshRenderer::Blend, &MeshRenderer::SetBlend);
}

} // namespace Engine

LV_REGISTER_COMPONENT(Engine::MeshRenderer)
