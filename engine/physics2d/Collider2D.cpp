/*
 * Answers point and segment queries for box, circle and polygon shapes. Box and polygon point
 * tests bring the world point into local space, while the circle compares distances in world
 * space. Segment tests run in world space: the base class and the polygon walk outline edges
 * through a shared helper that first asks the shape's own OverlapPoint, and the circle solves a
 * quadratic. World-space results are not kept here, so a query works from the transform as it
 * stands.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {
namespace {
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Parameter along p->p2 where it crosses segment q->q2, or -1.
float SegmentHit(Vector2 p, Vector2 p2, Vector2 q, Vector2 q2) {
    Vector2 r = p2 - p, s = q2 - q;
    float denom = Cross(r, s);
    // Parallel segments count as a miss, even when they lie on one line; this also keeps the
    // divisions below away from zero.
    if (std::fabs(denom) < 1e-12f) return -1;
    // From (0,0) to (4,0) against (1,-1) to (1,1): denom is 8, t = 2/8 = 0.25 and u = 4/8 = 0.5,
    // so the hit lies a quarter of the way along.
    float t = Cross(q - p, s) / denom, u = Cross(q - p, r) / denom;
    return (t >= 0 && t <= 1 && u >= 0 && u <= 1) ? t : -1;
}

float OutlineEntry(const Collider2D& c, const std::vector<std::vector<Vector2>>& paths, Vector2 from,
                   Vector2 to) {
    if (c.OverlapPoint(from)) return 0;
    float best = -1;
    for (const auto& path : paths)
        for (size_t i = 0; i < path.size(); ++i) {
            // The modulo joins the last point to the first, so paths need not repeat their start.
            float t = SegmentHit(from, to, path[i], path[(i + 1) % path.size()]);
            if (t >= 0 && (best < 0 || t < best)) best = t;
        }
    return best;
}

// Counts the edges that a line from p towards +x crosses; an odd count means inside. An empty path
// returns false because the loop never runs.
bool InsideEvenOdd(const std::vector<Vector2>& poly, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 &a = poly[i], &b = poly[j];
        // Comparing the two y tests counts a shared vertex once and skips horizontal edges, which
        // would otherwise divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}
} // namespace

Vector2 Collider2D::ToLocal(Vector2 world) const {
    const Transform* t = transform();
    // The object's own z puts the point in its plane before the inverse transform. The offset is
    // in local units, so it comes off afterwards.
    Vector3 l = t->InverseTransformPoint({world.x, world.y, t->Position().z});
    return Vector2{l.x, l.y} - m_offset;
}

Engine::Rect Collider2D::Bounds() const {
    auto outline = WorldOutline();
    if (outline.empty()) return {};
    Vector2 mn = outline[0], mx = outline[0];
    for (const auto& p : outline) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Engine::Rect::MinMax(mn.x, mn.y, mx.x, mx.y);
}

float Collider2D::SegmentEntry(Vector2 from, Vector2 to) const {
    return OutlineEntry(*this, {WorldOutline()}, from, to);
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    Vector2 l = ToLocal(worldPoint);
    return std::fabs(l.x) <= m_size.x * 0.5f + 1e-6f && std::fabs(l.y) <= m_size.y * 0.5f + 1e-6f;
}

std::vector<Vector2> BoxCollider2D::WorldOutline() const {
    const Transform* t = transform();
    Vector2 h = m_size * 0.5f, o = Offset();
    std::vector<Vector2> out;
    for (Vector2 c : {Vector2{-h.x, -h.y}, Vector2{-h.x, h.y}, Vector2{h.x, h.y}, Vector2{h.x, -h.y}}) {
        Vector3 w = t->TransformPoint({o.x + c.x, o.y + c.y, 0});
        out.push_back({w.x, w.y});
    }
    return out;
}

Vector2 CircleCollider2D::WorldCenter() const {
    Vector3 c = transform()->TransformPoint({Offset().x, Offset().y, 0});
    return {c.x, c.y};
}

float CircleCollider2D::WorldRadius() const {
    Vector3 s = transform()->LossyScale();
    // Absolute values keep the radius positive on mirrored objects: scale (-2, 1) with radius 0.5
    // gives 1.
    return m_radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    float r = WorldRadius();
    return (worldPoint - WorldCenter()).SqrMagnitude() <= r * r + 1e-6f;
}

std::vector<Vector2> CircleCollider2D::WorldOutline() const {
    std::vector<Vector2> out;
    Vector2 c = WorldCenter();
    float r = WorldRadius();
    // Steps 0, 4, 8 and 12 fall on the axis extremes, so Bounds gets the circle's full width and
    // height despite the coarse outline.
    for (int i = 0; i < 16; ++i) {
        float a = i * 6.2831853f / 16;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return out;
}

float CircleCollider2D::SegmentEntry(Vector2 from, Vector2 to) const {
    if (OverlapPoint(from)) return 0;
    Vector2 d = to - from, f = from - WorldCenter();
    float r = WorldRadius();
    // Coefficients of |f + t*d|² = r². From (-2,0) to (2,0) with a unit circle at the origin: a =
    // 16, b = -16, c = 3, disc = 64, so t = (16 - 8) / 32 = 0.25, the point (-1,0).
    float a = Vector2::Dot(d, d), b = 2 * Vector2::Dot(f, d), c = Vector2::Dot(f, f) - r * r;
    float disc = b * b - 4 * a * c;
    if (a <= 0 || disc < 0) return -1;
    float t = (-b - std::sqrt(disc)) / (2 * a);
    return t >= 0 && t <= 1 ? t : -1;
}

PolygonCollider2D::PolygonCollider2D()
    : m_paths{{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}} {}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    SetPath(0, std::move(points));
}

void PolygonCollider2D::SetPathCount(int n) {
    // At least one path must remain, since Points() reads the front one.
    m_paths.resize(std::max(1, n));
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    static const std::vector<Vector2> none;
    return index >= 0 && index < PathCount() ? m_paths[index] : none;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Growing fills any gap with empty paths, which the point test skips.
    if (index >= PathCount()) m_paths.resize(index + 1);
    m_paths[index] = std::move(points);
}

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
    Vector2 l = ToLocal(worldPoint);
    bool inside = false;
    for (const auto& path : m_paths)
        if (path.size() >= 3 && InsideEvenOdd(path, l)) inside = !inside;
    return inside;
}

// Runs the paths together into one list, which is enough for Bounds but loses where each path
// ends; SegmentEntry therefore keeps them apart.
std::vector<Vector2> PolygonCollider2D::WorldOutline() const {
    std::vector<Vector2> out;
    const Transform* t = transform();
    for (const auto& path : m_paths)
        for (Vector2 p : path) {
            Vector3 w = t->TransformPoint({p.x + Offset().x, p.y + Offset().y, 0});
            out.push_back({w.x, w.y});
        }
    return out;
}

float PolygonCollider2D::SegmentEntry(Vector2 from, Vector2 to) const {
    std::vector<std::vector<Vector2>> world;
    const Transform* t = transform();
    for (const auto& path : m_paths) {
        auto& w = world.emplace_back();
        for (Vector2 p : path) {
            Vector3 q = t->TransformPoint({p.x + Offset().x, p.y + Offset().y, 0});
            w.push_back({q.x, q.y});
        }
    }
    return OutlineEntry(*this, world, from, to);
}

} // namespace Engine
