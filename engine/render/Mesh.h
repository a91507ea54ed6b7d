#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace Engine {

// Triangle geometry set from code: positions in the owner's local space, three indices per triangle
// and one texture coordinate per vertex ((0, 0) bottom-left of the texture, v up).
class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    const std::vector<int>& Triangles() const { return m_triangles; }
    const std::vector<Vector2>& UV() const { return m_uv; }

    // Replaces the contents; the triangles are checked against the vertices when the mesh is drawn.
    void SetVertices(std::vector<Vector3> vertices) { m_vertices = std::move(vertices); }
    void SetTriangles(std::vector<int> triangles) { m_triangles = std::move(triangles); }
    void SetUV(std::vector<Vector2> uv) { m_uv = std::move(uv); }
    void Clear();

    // True when every index names a vertex and the index count is a whole number of triangles.
    bool IsDrawable() const;

private:
    std::vector<Vector3> m_vertices;
    std::vector<int> m_triangles;
    std::vector<Vector2> m_uv;
};

} // namespace Engine
