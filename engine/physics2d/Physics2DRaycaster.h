#pragma once
#include "engine/ui/BaseRaycaster.h"

namespace Engine {

// Lets the event system hit 2D colliders seen by the camera on the same object, so world objects (the
// board's slots) get pointer events through the same handlers as UI, after whatever UI lies above them.
class Physics2DRaycaster : public UI::BaseRaycaster {
public:
    int EventMask() const { return m_eventMask; }
    void SetEventMask(int mask) { m_eventMask = mask; }
    void Raycast(const UI::PointerEventData& eventData, std::vector<UI::RaycastResult>& results) override;
    Camera* EventCamera() const override;
    static void DescribeFields(FieldSet<Physics2DRaycaster>& f);

private:
    int m_eventMask = ~0;
};

} // namespace Engine
