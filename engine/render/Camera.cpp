/*
 * Finds the scene's cameras and converts points between world, viewport and screen. Screen
 * conversions go through the normalised viewport, and the viewport ones hold the orthographic
 * projection.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/Screen.h"

namespace Engine {

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cams;
    ForEachActiveObject([&](GameObject* go) {
        for (Camera* c : go->GetComponents<Camera>())
            if (c->Enabled()) cams.push_back(c);
        return true;
    });
    // The stable sort keeps cameras of equal depth in the order the walk found them.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    return cams;
}

Camera* Camera::Main() {
    auto cams = AllCameras();
    // The list is sorted, so among several tagged cameras the one of lowest depth wins.
    for (Camera* c : cams)
        if (c->gameObject()->Tag() == "MainCamera") return c;
    return cams.empty() ? nullptr : cams.front();
}

Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {m_viewport.x * w, m_viewport.y * h, m_viewport.width * w, m_viewport.height * h};
}

float Camera::Aspect() const {
    Rect px = PixelRect();
    return px.height > 0 ? px.width / px.height : 1.0f;
}

Vector3 Camera::Forward() const {
    return transform()->Rotation() * Vector3::Forward();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    Vector3 local = Quaternion::Inverse(t->Rotation()) * (world - t->Position());
    float halfH = m_orthographicSize, halfW = m_orthographicSize * Aspect();
    // With size 5 and aspect 2, halfW is 10, so a local x of 5 becomes 5 / 20 + 0.5 = 0.75. The z
    // stays a distance in world units.
    return {local.x / (2 * halfW) + 0.5f, local.y / (2 * halfH) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    const Transform* t = transform();
    float halfH = m_orthographicSize, halfW = m_orthographicSize * Aspect();
    Vector3 local{(vp.x - 0.5f) * 2 * halfW, (vp.y - 0.5f) * 2 * halfH, vp.z};
    return t->Position() + t->Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 vp = WorldToViewportPoint(world);
    Rect px = PixelRect();
    return {px.x + vp.x * px.width, px.y + vp.y * px.height, vp.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect px = PixelRect();
    // A viewport without width or height maps to its centre instead of dividing by zero.
    float vx = px.width > 0 ? (screen.x - px.x) / px.width : 0.5f;
    float vy = px.height > 0 ? (screen.y - px.y) / px.height : 0.5f;
    return ViewportToWorldPoint({vx, vy, screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // Depth 0 puts the origin on the camera's own plane; the direction is the same for every
    // pixel, since the projection is orthographic.
    return {ScreenToWorldPoint({screen.x, screen.y, 0}), Forward()};
}

float Camera::WorldUnitsPerPixel() const {
    float h = PixelRect().height;
    // Size 5 over 1000 pixels gives 10 / 1000 = 0.01.
    return h > 0 ? 2 * m_orthographicSize / h : 0;
}

} // namespace Engine
