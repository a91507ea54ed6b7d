/*
 * Converts between screen points and UI rectangles by casting a ray through the screen point onto
 * the rectangle's plane. The world hit is then turned into the rectangle's local space, and the
 * containment test compares that local point with the local rect. Each step hands a failure on as
 * false and leaves the caller's output unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& world) {
    if (!rect) return false;
    // Without a camera the ray starts at the pixel itself with z 0 and runs along +z, since
    // overlay world units are pixels.
    Ray ray =
        camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint.x, screenPoint.y, 0}, {0, 0, 1}};
    Vector3 normal = rect->Rotation() * Vector3::Forward();
    float denom = Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable hit, and dividing by so small a value would
    // blow up t.
    if (std::fabs(denom) < 1e-6f) return false;
    // The sign of t is not tested: an unrotated overlay rectangle at z -5 gives t = -5 and is
    // still hit.
    float t = Vector3::Dot(rect->Position() - ray.origin, normal) / denom;
    world = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 l = rect->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

} // namespace Engine::UI
