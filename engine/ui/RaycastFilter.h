#pragma once
#include "engine/core/Vector.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

// Lets a component decide whether a UI hit at a screen point counts. Every filter on the hit object and
// its ancestors is asked; one answer of false lets the point pass through to whatever lies below.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // `eventCamera` is null for screen-overlay canvases.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

} // namespace Engine::UI
