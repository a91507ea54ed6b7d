/*
 * Empties a mesh and checks its indices against its vertices; texture coordinates play no part in
 * the check.
 */
#include "engine/render/Mesh.h"

namespace Engine {

void Mesh::Clear() {
    m_vertices.clear();
    m_triangles.clear();
    m_uv.clear();
}

bool Mesh::IsDrawable() const {
    if (m_vertices.empty() || m_triangles.empty() || m_triangles.size() % 3 != 0) return false;
    const int count = static_cast<int>(m_vertices.size());
    for (int i : m_triangles)
        if (i < 0 || i >= count) return false;
    return true;
}

} // namespace Engine
