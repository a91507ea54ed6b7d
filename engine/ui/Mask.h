#pragma once
#include "engine/core/Component.h"
#include "engine/templates/FieldsFwd.h"
#include "engine/ui/RaycastFilter.h"

namespace Engine::UI {

// Clips everything below its object to its rectangle, for drawing and for hits (scroll view
// viewports). Turned rectangles clip to their screen bounds.
class RectMask2D : public Component, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
    static void DescribeFields(FieldSet<RectMask2D>& f);
};

// A mask shaped by its object's rectangle, whose own graphic can be hidden (the graphic only defines
// the area).
class Mask : public Component, public ICanvasRaycastFilter {
public:
    bool ShowMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool on) { m_showMaskGraphic = on; }
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
    static void DescribeFields(FieldSet<Mask>& f);

private:
    bool m_showMaskGraphic = true;
};

} // namespace Engine::UI
