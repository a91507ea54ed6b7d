/*
 * Builds sprites as checked views onto a shared texture and works out their world rectangle from
 * pixel size, scale and pivot.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, RectInt rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border, std::string name) {
    if (!texture) return nullptr;
    auto s = std::shared_ptr<Sprite>(new Sprite());
    // Tested before the cut below, so a rectangle lying wholly outside is not mistaken for a
    // request for the whole texture.
    if (rect.Empty()) rect = {0, 0, texture->Width(), texture->Height()};
    // A rectangle reaching outside the texture is cut back to it rather than sampling garbage.
    rect = RectInt::Intersect(rect, {0, 0, texture->Width(), texture->Height()});
    s->m_texture = std::move(texture);
    s->m_rect = rect;
    s->m_pivot = pivot;
    s->m_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->m_border = border;
    s->m_name = name.empty() ? s->m_texture->Name() : std::move(name);
    return s;
}

Rect Sprite::LocalBounds() const {
    Vector2 size = WorldSize();
    // 200 x 100 pixels at 100 per unit with a centred pivot give x -1, y -0.5, width 2, height 1.
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

} // namespace Engine
