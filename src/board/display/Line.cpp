/*
 * Turns a list of points and a few settings into a mesh on the object's own MeshRenderer. Edits
 * raise m_changed; LateUpdate sees the flag, calls Refresh and lowers it, so many edits in one
 * frame cost one rebuild. The flag starts raised, so the first LateUpdate builds even when nothing
 * was set.
 */
#include "src/board/display/Line.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/templates/ComponentRegistry.h"

namespace Match3 {

void Line::setThickness(float value) {
    if (value == m_thickness) return;
    m_thickness = value;
    m_changed = true;
}

void Line::setLoop(bool value) {
    if (value == m_loop) return;
    m_loop = value;
    m_changed = true;
}

void Line::AddPoint(Engine::Vector2 point) {
    points.push_back(point);
    m_changed = true;
}

void Line::ChangePoint(int index, Engine::Vector2 point) {
    if (index < 0 || index >= static_cast<int>(points.size()) || points[index] == point) return;
    points[index] = point;
    m_changed = true;
}

void Line::Clear() {
    points.clear();
    m_changed = true;
}

void Line::Refresh() {
    // The mesh is made once and refilled on later calls, so holders of GetMesh's pointer see the
    // new shape.
    if (!m_mesh) {
        m_mesh = std::make_shared<Engine::Mesh>();
        m_mesh->name = "Line_" + std::to_string(gameObject()->GetInstanceID());
    }
    LineShape shape{type, smooth, smoothPower, m_thickness, m_loop};
    LineMesh built = BuildLineMesh(points, shape);
    m_mesh->SetVertices(std::move(built.vertices));
    m_mesh->SetTriangles(std::move(built.triangles));
    m_mesh->SetUV(std::move(built.uv));
    auto* display = gameObject()->GetComponent<Engine::MeshRenderer>();
    if (!display) display = gameObject()->AddComponent<Engine::MeshRenderer>();
    display->SetMesh(m_mesh);
}

// Overwrites the working width, so a setThickness made before Awake gives way to Thickness.
void Line::Awake() {
    if (Thickness != m_thickness) {
        m_thickness = Thickness;
        m_changed = true;
    }
}

void Line::LateUpdate() {
    if (!m_changed) return;
    Refresh();
    m_changed = false;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Line)
