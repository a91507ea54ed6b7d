/*
 * Runs point and ray queries by walking the active objects afresh on each call, asking the enabled
 * colliders on the wanted layers for their own geometry test and sorting the hits. Renderers are
 * looked up only for colliders that were hit. Point queries and camera rays rank by draw order,
 * while a directed cast ranks by distance and falls back on draw order for ties.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneWalk.h"

namespace Engine {
namespace {
struct Candidate {
    Collider2D* collider;
    // Position in the scene walk, unique within one query, so it settles the ties that Above has
    // left.
    int index;
};

std::vector<Candidate> Colliders(int layerMask) {
    std::vector<Candidate> out;
    int index = 0;
    ForEachActiveObject([&](GameObject* go) {
        if (!LayerMask::Contains(layerMask, go->Layer())) return true;
        for (Collider2D* c : go->GetComponents<Collider2D>())
            if (c->IsActiveAndEnabled()) out.push_back({c, index++});
        return true;
    });
    return out;
}

struct Ranked {
    Collider2D* collider;
    int layer, order;
    float z;
    int index;
    float fraction = 0;
    Vector2 point;
};

bool Above(const Ranked& a, const Ranked& b) {
    if (a.layer != b.layer) return a.layer > b.layer;
    if (a.order != b.order) return a.order > b.order;
    if (a.z != b.z) return a.z < b.z;
    return a.index > b.index;
}

Ranked Rank(const Candidate& c) {
    Ranked r{c.collider, 0, 0, c.collider->transform()->Position().z, c.index, 0, {}};
    Physics2D::SortingOf(c.collider, r.layer, r.order);
    return r;
}
} // namespace

// Layer and order are taken as a pair from one renderer: (0, 50) and (1, 2) give (1, 2), not (1,
// 50). With no enabled renderer both stay INT_MIN, which ranks the collider below those that draw
// something.
void Physics2D::SortingOf(const Collider2D* c, int& layer, int& order) {
    layer = INT_MIN;
    order = INT_MIN;
    for (Renderer* r : c->gameObject()->GetComponentsInChildren<Renderer>()) {
        if (!r->IsActiveAndEnabled()) continue;
        int l = r->SortingLayerValue(), o = r->SortingOrder();
        if (l > layer || (l == layer && o > order)) {
            layer = l;
            order = o;
        }
    }
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Ranked> hits;
    for (const Candidate& c : Colliders(layerMask))
        if (c.collider->OverlapPoint(point)) hits.push_back(Rank(c));
    std::stable_sort(hits.begin(), hits.end(), Above);
    std::vector<Collider2D*> out;
    for (const auto& h : hits)
        out.push_back(h.collider);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> out;
    if (direction.SqrMagnitude() < 1e-12f) {
        for (Collider2D* c : OverlapPointAll(origin, layerMask))
            out.push_back({c, origin, 0, 0});
        return out;
    }
    Vector2 dir = direction.Normalized();
    // An infinite length would turn the zero component of an axis-aligned direction into NaN, so
    // an unlimited ray ends after a million units.
    float len = std::isfinite(distance) ? distance : 1e6f;
    Vector2 end = origin + dir * len;
    std::vector<Ranked> hits;
    for (const Candidate& c : Colliders(layerMask)) {
        float t = c.collider->SegmentEntry(origin, end);
        if (t < 0) continue;
        Ranked r = Rank(c);
        r.fraction = t;
        r.point = origin + (end - origin) * t;
        hits.push_back(r);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Ranked& a, const Ranked& b) {
        // Colliders that contain the origin share fraction 0, so among them the topmost comes
        // first.
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return Above(a, b);
    });
    for (const auto& h : hits)
        out.push_back({h.collider, h.point, h.fraction * len, h.fraction});
    return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

// Returns the topmost hit, not the nearest along the ray. The distance in the result is the ray
// parameter t, and its fraction stays 0.
RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    std::vector<Ranked> hits;
    for (const Candidate& c : Colliders(layerMask)) {
        float z = c.collider->transform()->Position().z;
        float t = 0;
        // With origin z -10, direction z 1 and a collider at z 0, t is 10. A ray parallel to the
        // planes keeps t = 0, so its origin is the point tested.
        if (std::fabs(ray.direction.z) > 1e-6f) t = (z - ray.origin.z) / ray.direction.z;
        if (t < 0 || t > distance) continue;
        Vector3 p = ray.GetPoint(t);
        if (!c.collider->OverlapPoint({p.x, p.y})) continue;
        Ranked r = Rank(c);
        r.fraction = t;
        r.point = {p.x, p.y};
        hits.push_back(r);
    }
    if (hits.empty()) return {};
    // Above puts the topmost first, so the "smallest" element is the one wanted.
    auto best = std::min_element(hits.begin(), hits.end(),
                                 [](const Ranked& a, const Ranked& b) { return Above(a, b); });
    return {best->collider, best->point, best->fraction, 0};
}

} // namespace Engine
