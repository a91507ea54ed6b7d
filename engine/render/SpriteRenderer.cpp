#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace Engine {

Rect SpriteRenderer::Bounds() const {
    if (!m_sprite) return {};
    Rect local = m_sprite->LocalBounds();
    Matrix4x4 m = transform()->LocalToWorldMatrix();
    Vector3 c[4] = {
        m.MultiplyPoint({local.XMin(), local.YMin(), 0}), m.MultiplyPoint({local.XMin(), local.YMax(), 0}),
        m.MultiplyPoint({local.XMax(), local.YMax(), 0}), m.MultiplyPoint({local.XMax(), local.YMin(), 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void SpriteRenderer::Render(RenderContext& context) {
    if (!m_sprite || m_color.a <= 0) return;
    context.DrawSprite(*m_sprite, transform()->LocalToWorldMatrix(), m_color, m_flipX, m_flipY, m_blend);
}

} // namespace Engine
