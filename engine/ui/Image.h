#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RaycastFilter.h"

namespace Engine::UI {

// Draws a sprite (or a plain colour without one) over its rectangle: stretched, nine-sliced, or filled
// part-way horizontally, vertically or radially by the fill amount.
class Image : public Graphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
    // Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360 0 bottom, 1 right, 2 top, 3 left.

    const std::shared_ptr<Engine::Sprite>& Sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    // Shown instead of the sprite while set (widget state sprites); the sprite itself stays.
    const std::shared_ptr<Engine::Sprite>& OverrideSprite() const { return m_overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> sprite) { m_overrideSprite = std::move(sprite); }
    const std::shared_ptr<Engine::Sprite>& ActiveSprite() const {
        return m_overrideSprite ? m_overrideSprite : m_sprite;
    }
    Type ImageType() const { return m_type; }
    void SetType(Type t) { m_type = t; }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m) { m_fillMethod = m; }
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int o) { m_fillOrigin = o; }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool cw) { m_fillClockwise = cw; }
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool on) { m_fillCenter = on; }
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool on) { m_preserveAspect = on; }
    // Pixels below this alpha do not take hits (0: the whole rectangle takes them).
    float AlphaHitTestMinimumThreshold() const { return m_alphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float t) { m_alphaHitThreshold = t; }

    // Sprite pixels per canvas unit (the sprite's pixels per unit over the canvas reference of 100).
    float PixelsPerUnit() const;
    // Sizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize();

    void Draw(UIDrawContext& context) override;
    // The part of the rectangle the sprite covers (all of it unless the aspect is preserved).
    Engine::Rect DrawingRect() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    static void DescribeFields(FieldSet<Image>& f);

private:
    void DrawSimple(UIDrawContext& ctx, Engine::Rect rect);
    void DrawSliced(UIDrawContext& ctx, Engine::Rect rect);
    void DrawFilled(UIDrawContext& ctx, Engine::Rect rect);

    std::shared_ptr<Engine::Sprite> m_sprite;
    std::shared_ptr<Engine::Sprite> m_overrideSprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
    bool m_fillCenter = true;
    bool m_preserveAspect = false;
    float m_alphaHitThreshold = 0.0f;
};

} // namespace Engine::UI
