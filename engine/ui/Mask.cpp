#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return !IsActiveAndEnabled() || !rt ||
           RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera);
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return !IsActiveAndEnabled() || !rt ||
           RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera);
}

} // namespace Engine::UI
