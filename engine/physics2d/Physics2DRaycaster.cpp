/*
 * Turns a pointer position into results for the 2D colliders under it: the camera on the same
 * object maps the screen point to the world, Physics2D finds and orders the hits, and each is
 * appended with its sorting keys.
 */
#include "engine/physics2d/Physics2DRaycaster.h"

#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"

namespace Engine {

Camera* Physics2DRaycaster::EventCamera() const {
    Camera* cam = GetComponent<Camera>();
    return cam && cam->IsActiveAndEnabled() ? cam : nullptr;
}

void Physics2DRaycaster::Raycast(const UI::PointerEventData& eventData,
                                 std::vector<UI::RaycastResult>& results) {
    Camera* cam = EventCamera();
    // Without an enabled camera, or with the pointer outside its pixel rectangle, the results stay
    // untouched.
    if (!cam || !cam->PixelRect().Contains(eventData.position)) return;
    Vector3 world = cam->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    Vector3 camPos = cam->transform()->Position(), fwd = cam->Forward();
    int hitIndex = 0;
    // A collider's layer must be in both masks.
    for (Collider2D* c : Physics2D::OverlapPointAll({world.x, world.y}, cam->CullingMask() & m_eventMask)) {
        UI::RaycastResult r;
        r.gameObject = c->gameObject();
        r.module = this;
        Vector3 pos = c->transform()->Position();
        r.worldPosition = {world.x, world.y, pos.z};
        // Depth along the camera's forward axis, not straight-line distance.
        r.distance = Vector3::Dot(r.worldPosition - camPos, fwd);
        r.screenPosition = eventData.position;
        Physics2D::SortingOf(c, r.sortingLayer, r.sortingOrder);
        // Hits come topmost first; depth keeps that order among equal sorting keys.
        r.depth = -(hitIndex++);
        r.index = static_cast<int>(results.size());
        results.push_back(r);
    }
}

} // namespace Engine
