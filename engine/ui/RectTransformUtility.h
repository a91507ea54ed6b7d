#pragma once
#include "engine/core/Vector.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransform;

// Conversions between screen points and UI rectangles. `camera` is the canvas's event camera, or null
// for screen overlays (whose world coordinates are screen pixels).
class RectTransformUtility {
public:
    // The point on the rectangle's plane under the screen point.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& world);
    // The same in the rectangle's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

} // namespace Engine::UI
