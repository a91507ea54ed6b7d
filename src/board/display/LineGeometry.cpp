/*
 * Computes the vertices, triangle indices and texture coordinates of a flat line from its points,
 * keeping no state between calls. BuildLineMesh picks the route: Thread points are smoothed first
 * and then become one band whose neighbouring quads share vertices, while the other types get
 * separate quads of four vertices each. Both routes ask LinePoint for neighbours past the ends, so
 * open and looped lines run through the same code.
 */
#include "src/board/display/LineGeometry.h"

#include <cmath>

namespace Match3 {
namespace {

using Engine::Vector2;

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

Vector2 Rotate90(Vector2 v) {
    return {-v.y, v.x};
}

// Angle between two vectors in degrees (0 when either is zero).
float AngleBetween(Vector2 a, Vector2 b) {
    const float denominator = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (denominator < 1e-15f) return 0;
    float cosine = Vector2::Dot(a, b) / denominator;
    // Rounding can push the cosine just past 1, where acos would give NaN.
    cosine = std::fmax(-1.0f, std::fmin(1.0f, cosine));
    return std::acos(cosine) * kRadToDeg;
}

Vector2 Bezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float s) {
    const Vector2 a = Vector2::Lerp(p0, p1, s), b = Vector2::Lerp(p1, p2, s), c = Vector2::Lerp(p2, p3, s);
    const Vector2 d = Vector2::Lerp(a, b, s), e = Vector2::Lerp(b, c, s);
    return Vector2::Lerp(d, e, s);
}

// Expects the corners in two rows, q and q + 1 at one end, q + 2 and q + 3 at the other; this
// index order gives both triangles the same winding.
void AddQuadTriangles(std::vector<int>& triangles, int q) {
    triangles.insert(triangles.end(), {q, q + 1, q + 2, q + 3, q + 2, q + 1});
}

} // namespace

// For the open line (0,0), (2,0), index -1 gives (-2,0) and index 2 gives (4,0). A single point is
// its own neighbour on both sides.
Vector2 LinePoint(int i, const std::vector<Vector2>& points, bool loop) {
    const int count = static_cast<int>(points.size());
    if (count == 0) return {};
    if (count == 1) return points[0];
    if (i >= 0 && i < count) return points[i];
    if (i < 0) return loop ? points[count - 1] : points[0] - (points[1] - points[0]);
    return loop ? points[0] : points[count - 1] - (points[count - 2] - points[count - 1]);
}

std::vector<Vector2> SmoothLinePoints(const std::vector<Vector2>& points, int smooth, float smoothPower) {
    if (smooth <= 1 || points.size() <= 2) return points;
    const size_t count = points.size();
    // The first and last tangents stay zero, which puts their curve handles on the end points
    // themselves.
    std::vector<Vector2> tangents(count);
    for (size_t j = 1; j + 1 < count; ++j) {
        const Vector2 toPrevious = (points[j - 1] - points[j]).Normalized();
        const Vector2 toNext = (points[j + 1] - points[j]).Normalized();
        const Vector2 sum = (toPrevious + toNext).Normalized();
        // The tangent is the corner's bisector turned a quarter; the check below flips it towards
        // the next point, or the curve would double back.
        Vector2 tangent{sum.y, -sum.x};
        if (AngleBetween(tangent, points[j + 1] - points[j]) > 90) tangent = -tangent;
        tangents[j] = tangent;
    }
    std::vector<Vector2> out;
    out.reserve((count - 1) * static_cast<size_t>(smooth) + 1);
    for (size_t k = 0; k + 1 < count; ++k) {
        const Vector2 a = points[k], b = points[k + 1];
        out.push_back(a);
        const float handle = Vector2::Distance(a, b) * smoothPower;
        const Vector2 c1 = a + tangents[k] * handle, c2 = b - tangents[k + 1] * handle;
        // Starts at 1 because a is already stored, and b is stored by the next segment or after
        // the loop: 3 points with smooth 4 give 2 * 4 + 1 = 9.
        for (int l = 1; l < smooth; ++l)
            out.push_back(Bezier(a, c1, c2, b, static_cast<float>(l) / static_cast<float>(smooth)));
    }
    out.push_back(points.back());
    return out;
}

LineMesh BuildLineBand(const std::vector<Vector2>& points, float thickness, bool loop) {
    LineMesh mesh;
    const int count = static_cast<int>(points.size());
    float length = 0;
    int i = 0;
    for (int j = 0; j < count; ++j) {
        const Vector2 p = points[j];
        const Vector2 a = (LinePoint(j - 1, points, loop) - p).Normalized();
        const Vector2 c = (LinePoint(j + 1, points, loop) - p).Normalized();
        Vector2 m = ((a + c) * 0.5f).Normalized();
        // On a straight run or at an open end a and c cancel out and leave no bisector, so the
        // normal of a serves.
        if (m == Vector2{}) m = Rotate90(a);
        // This equals the sine of half the corner angle. With thickness 1, a straight run (180
        // degrees) gives 1 and an offset of 0.5; a right angle gives 0.707 and the longer mitre
        // offset of 0.707.
        const float joint = std::cos((90 - AngleBetween(a, c) * 0.5f) * kDegToRad);
        // Unit vector along the projection of the side direction onto the bisector: the mitre line.
        const float along = Vector2::Dot(Rotate90(a), m);
        // Keeps the offset on the same side of the line at left and right turns; otherwise the
        // band would cross over itself.
        const Vector2 direction = along > 0 ? m : along < 0 ? -m : Vector2{};
        // Where the line folds straight back the sine is near 0, and the offset is dropped instead
        // of divided by it.
        const Vector2 offset = joint > 1e-6f ? direction * (thickness / joint / 2) : Vector2{};
        mesh.vertices.push_back({p.x - offset.x, p.y - offset.y, 0});
        mesh.vertices.push_back({p.x + offset.x, p.y + offset.y, 0});
        if (j > 0) length += Vector2::Distance(points[j - 1], p);
        mesh.uv.push_back({1, length});
        mesh.uv.push_back({0, length});
        if (j > 0) {
            AddQuadTriangles(mesh.triangles, i);
            i += 2;
        }
    }
    // The first pair of vertices is copied, not shared, because the seam needs v = 1 here and v =
    // 0 at the start.
    if (loop && count > 0) {
        mesh.vertices.push_back(mesh.vertices[0]);
        mesh.vertices.push_back(mesh.vertices[1]);
        AddQuadTriangles(mesh.triangles, i);
        length += Vector2::Distance(points[count - 1], points[0]);
        mesh.uv.push_back({1, length});
        mesh.uv.push_back({0, length});
    }
    // A line without length has no direction to run its texture along; it keeps v at 0.
    if (length > 0)
        for (auto& t : mesh.uv)
            t.y /= length;
    return mesh;
}

LineMesh BuildLineQuads(const std::vector<Vector2>& points, LineConnection type, float thickness, bool loop) {
    LineMesh mesh;
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        // Brick joins points 0-1, 2-3 and so on, so an odd last point is not drawn; Chain adds the
        // quad from the last point to the first only for a loop.
        const bool chosen = type == LineConnection::Brick ? (i % 2 == 1) : (i >= 1 || loop);
        if (!chosen) continue;
        const Vector2 a = LinePoint(i - 1, points, loop), b = points[i];
        const Vector2 h = Rotate90((b - a).Normalized()) * (thickness / 2);
        const int q = static_cast<int>(mesh.vertices.size());
        mesh.vertices.push_back({a.x + h.x, a.y + h.y, 0});
        mesh.vertices.push_back({a.x - h.x, a.y - h.y, 0});
        mesh.vertices.push_back({b.x + h.x, b.y + h.y, 0});
        mesh.vertices.push_back({b.x - h.x, b.y - h.y, 0});
        mesh.uv.insert(mesh.uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        AddQuadTriangles(mesh.triangles, q);
    }
    return mesh;
}

LineMesh BuildLineMesh(const std::vector<Vector2>& points, const LineShape& shape) {
    if (shape.type == LineConnection::Thread)
        return BuildLineBand(SmoothLinePoints(points, shape.smooth, shape.smoothPower), shape.thickness,
                             shape.loop);
    return BuildLineQuads(points, shape.type, shape.thickness, shape.loop);
}

} // namespace Match3
