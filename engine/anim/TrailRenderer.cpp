#include "engine/anim/TrailRenderer.h"

#include "engine/core/Transform.h"

namespace Engine {

void TrailRenderer::AdvanceAnimation(float dt, float) {
    for (Point& p : m_points) p.age += dt;
    while (!m_points.empty() && m_points.front().age >= time) m_points.pop_front();
    if (!emitting || !transform()) return;
    const Vector3 here = transform()->Position();
    if (m_points.empty() || Vector3::Distance(m_points.back().position, here) >= minVertexDistance)
        m_points.push_back(Point{here, 0});
}

} // namespace Engine
