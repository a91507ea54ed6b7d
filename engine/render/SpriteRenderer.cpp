/*
 * Draws a sprite either whole or, when masks apply, as axis-aligned quads cut from its world
 * rectangle. Render picks the path: it hands the whole sprite to the context, or cuts the
 * rectangle from Bounds by the mask areas and maps each remaining part back to texture pixels. The
 * cutting works on plain rectangles, so it needs an upright, unflipped sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace Engine {

// Takes all four corners, since after a rotation any of them can be the extreme one: a 2 by 2
// sprite turned by 45 degrees gets a box about 2.83 wide.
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
    const Matrix4x4 m = transform()->LocalToWorldMatrix();
    // A turn or a negative scale on either axis fails this test.
    const bool upright = std::fabs(m.MultiplyVector({1, 0, 0}).y) < 1e-5f &&
                         std::fabs(m.MultiplyVector({0, 1, 0}).x) < 1e-5f && m.MultiplyVector({1, 0, 0}).x > 0 &&
                         m.MultiplyVector({0, 1, 0}).y > 0;
    const std::vector<Engine::Rect> masks = m_maskInteraction == SpriteMaskInteraction::None || m_flipX || m_flipY ||
                                                    !upright
                                                ? std::vector<Engine::Rect>{}
                                                : SpriteMask::ActiveAreas();
    if (masks.empty()) {
        // With no areas, a sprite limited to the inside of masks draws nothing; other modes, and
        // sprites that cannot be cut, are drawn whole.
        if (m_maskInteraction != SpriteMaskInteraction::VisibleInsideMask || !upright || m_flipX || m_flipY)
            context.DrawSprite(*m_sprite, m, m_color, m_flipX, m_flipY, m_blend);
        return;
    }
    // The drawn parts of the sprite's world rectangle, each with the matching part of its picture.
    const Engine::Rect whole = Bounds();
    std::vector<Engine::Rect> parts;
    if (m_maskInteraction == SpriteMaskInteraction::VisibleOutsideMask) {
        parts = {whole};
        // Each hole is cut from what the earlier holes left.
        for (const Engine::Rect& hole : masks) {
            std::vector<Engine::Rect> next;
            for (const Engine::Rect& part : parts)
                for (const Engine::Rect& piece : RectOutside(part, hole))
                    next.push_back(piece);
            parts = std::move(next);
        }
    } else {
        for (const Engine::Rect& area : masks)
            if (const Engine::Rect in = RectInside(whole, area); in.width > 0 && in.height > 0) parts.push_back(in);
    }
    const Texture* texture = m_sprite->GetTexture().get();
    if (!texture || whole.width <= 0 || whole.height <= 0) return;
    const RectInt src = m_sprite->TextureRect();
    const float z = transform()->Position().z;
    for (const Engine::Rect& part : parts) {
        const float u0 = (part.XMin() - whole.XMin()) / whole.width, u1 = (part.XMax() - whole.XMin()) / whole.width;
        // Texture rows run down while world y runs up, so v counts from the top edge. For a sprite
        // spanning y 0 to 4, a part from 3 to 4 gets v 0 to 0.25.
        const float v0 = (whole.YMax() - part.YMax()) / whole.height, v1 = (whole.YMax() - part.YMin()) / whole.height;
        RectInt piece{src.x + static_cast<int>(std::lround(u0 * src.width)),
                      src.y + static_cast<int>(std::lround(v0 * src.height)), 0, 0};
        // Subtracting rounded edges, rather than rounding the size, makes neighbouring parts meet
        // at the same texel.
        piece.width = std::max(1, static_cast<int>(std::lround(u1 * src.width)) - static_cast<int>(std::lround(u0 * src.width)));
        piece.height =
            std::max(1, static_cast<int>(std::lround(v1 * src.height)) - static_cast<int>(std::lround(v0 * src.height)));
        const Vector3 corners[4] = {{part.XMin(), part.YMin(), z}, {part.XMin(), part.YMax(), z},
                                    {part.XMax(), part.YMax(), z}, {part.XMax(), part.YMin(), z}};
        context.DrawQuad(*texture, piece, corners, m_color, m_blend);
    }
}

} // namespace Engine
