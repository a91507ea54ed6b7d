/*
 * Records where the object has been and draws those points as a ribbon in the xy plane.
 * AdvanceAnimation ages and drops points and adds new ones at the back; Render builds two vertices
 * per point from what is left.
 */
#include "engine/anim/TrailRenderer.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"

namespace Engine {

void TrailRenderer::AdvanceAnimation(float dt, float) {
    for (Point& p : m_points)
        p.age += dt;
    // Points are added in time order, so the oldest is in front and the loop can stop at the first
    // one still young enough.
    while (!m_points.empty() && m_points.front().age >= time)
        m_points.pop_front();
    // Checked after the ageing, so a trail that stops emitting still fades out.
    if (!emitting || !transform()) return;
    const Vector3 here = transform()->Position();
    if (m_points.empty() || Vector3::Distance(m_points.back().position, here) >= minVertexDistance)
        m_points.push_back(Point{here, 0});
}

void TrailRenderer::Render(RenderContext& context) {
    if (m_points.size() < 2 || time <= 0) return;
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(m_points.size() * 2);
    for (size_t i = 0; i < m_points.size(); ++i) {
        const Point& p = m_points[i];
        // The direction runs between both neighbours, which smooths corners; an end point stands
        // in for its missing neighbour.
        const Vector3 next = m_points[i + 1 < m_points.size() ? i + 1 : i].position;
        const Vector3 prev = m_points[i > 0 ? i - 1 : i].position;
        const Vector3 dir = (next - prev).Normalized();
        const Vector3 side{-dir.y, dir.x, 0};
        const float t = p.age / time;
        const float half = WidthAt(t) * 0.5f;
        const Color c = ColorAt(t);
        vertices.push_back(MeshVertex{p.position + side * half, c, {t, 0}});
        vertices.push_back(MeshVertex{p.position - side * half, c, {t, 1}});
        if (i > 0) {
            const int b = static_cast<int>(i * 2);
            // Two triangles join this pair of vertices to the previous one: for i = 1 they are 0,
            // 1, 2 and 2, 1, 3.
            indices.insert(indices.end(), {b - 2, b - 1, b, b, b - 1, b + 1});
        }
    }
    context.DrawMesh(nullptr, vertices, indices);
}

} // namespace Engine
