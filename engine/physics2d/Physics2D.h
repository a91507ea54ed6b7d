#pragma once
#include <limits>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"

namespace Engine {

class Collider2D;

// What a cast hit. The collider pointer is valid until objects are next destroyed.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// Queries against the enabled 2D colliders of the loaded scenes. When several colliders contain the
// same point the topmost comes first: the one whose renderers draw on top (sorting layer, then order),
// then the one nearer the camera (lower z), then the one later in the scene.
class Physics2D {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~(1 << LayerMask::kIgnoreRaycast);

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers);
    // A zero direction is a point cast at `origin` (taps); otherwise the first collider along the ray
    // within `distance`.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                int layerMask = kDefaultRaycastLayers);
    // The collider under a camera ray (a screen tap): the ray's x/y where it crosses each collider's plane.
    static RaycastHit2D GetRayIntersection(const Ray& ray,
                                           float distance = std::numeric_limits<float>::infinity(),
                                           int layerMask = kDefaultRaycastLayers);
    // Sorting of one collider for the topmost rule: the highest (layer, order) of the renderers on its
    // object and below it.
    static void SortingOf(const Collider2D* c, int& layer, int& order);
};

} // namespace Engine
