#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"

namespace Engine {

// Draws one sprite in the world at its object's transform, tinted by a colour (alpha included).
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { m_sprite = std::move(sprite); }
    Engine::Color Color() const { return m_color; }
    void SetColor(Engine::Color c) { m_color = c; }
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool f) { m_flipX = f; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool f) { m_flipY = f; }
    BlendMode Blend() const { return m_blend; }
    void SetBlend(BlendMode b) { m_blend = b; }
    // Drawn everywhere (None), or only inside or only outside the active sprite masks. A turned or
    // flipped sprite ignores the masks.
    SpriteMaskInteraction MaskInteraction() const { return m_maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction m) { m_maskInteraction = m; }

    // World-space bounds of the drawn sprite (axis-aligned); empty without a sprite.
    Engine::Rect Bounds() const;

    void Render(RenderContext& context) override;

    static void DescribeFields(FieldSet<SpriteRenderer>& f);

private:
    std::shared_ptr<Engine::Sprite> m_sprite;
    Engine::Color m_color = Engine::Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
    BlendMode m_blend = BlendMode::Alpha;
    SpriteMaskInteraction m_maskInteraction = SpriteMaskInteraction::None;
};

} // namespace Engine
