#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/templates/FieldsFwd.h"

namespace Engine {

class RenderContext;

// Base of everything a camera draws in the world (sprites, particles, skeleton stand-ins). Renderers
// are drawn by ascending sorting layer, then sorting order, then distance from the camera (farther
// first), then scene order.
class Renderer : public Component {
public:
    const std::string& SortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int SortingLayerValue() const;
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Draws this renderer for the camera of `context`; runs once per camera that shows it.
    virtual void Render(RenderContext& context) = 0;

    static void DescribeFields(FieldSet<Renderer>& f);

private:
    std::string m_sortingLayerName = "Default";
    mutable int m_sortingLayerValue = -1;
    int m_sortingOrder = 0;
};

} // namespace Engine
