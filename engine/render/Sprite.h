#pragma once
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

// Border widths in pixels that stay unscaled when a sprite is drawn sliced (nine-patch).
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A rectangle of a texture with a pivot and a scale (pixels per world unit). Sprite sheets are many
// sprites over one texture.
class Sprite {
public:
    // `rect` is in texture pixels with the origin at the top-left of the image (as image editors show it);
    // an empty rect means the whole texture. `pivot` is normalised with (0, 0) at the bottom-left.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, RectInt rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          SpriteBorder border = {}, std::string name = {});

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    const RectInt& TextureRect() const { return m_rect; }
    Vector2 Pivot() const { return m_pivot; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    const SpriteBorder& Border() const { return m_border; }
    const std::string& Name() const { return m_name; }
    // Size in pixels and in world units.
    Vector2 PixelSize() const {
        return {static_cast<float>(m_rect.width), static_cast<float>(m_rect.height)};
    }
    Vector2 WorldSize() const { return PixelSize() / m_pixelsPerUnit; }
    // Local rectangle in world units around the pivot, as a sprite renderer draws it.
    Rect LocalBounds() const;

private:
    Sprite() = default;
    std::shared_ptr<Texture> m_texture;
    RectInt m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100.0f;
    SpriteBorder m_border;
    std::string m_name;
};

} // namespace Engine
