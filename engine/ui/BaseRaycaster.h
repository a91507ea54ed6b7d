#pragma once
#include <climits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldsFwd.h"
#include "engine/ui/EventData.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

// Finds what a pointer hits in one world (a canvas's graphics, the colliders a camera sees). The event
// system asks every active raycaster and orders all hits together: by event camera depth, then the
// raycasters' priorities, then sorting layer, sorting order, draw depth and distance.
class BaseRaycaster : public Component {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual Camera* EventCamera() const = 0;
    virtual int SortOrderPriority() const { return INT_MIN; }
    virtual int RenderOrderPriority() const { return INT_MIN; }
};

// Hits the graphics of its canvas (and of nested canvases drawn with it) that are raycast targets,
// contain the point and pass every raycast filter above them.
class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;
    static void DescribeFields(FieldSet<GraphicRaycaster>& f);
};

} // namespace Engine::UI
