#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/templates/FieldSet.h"
#include "src/board/display/LineGeometry.h"

namespace Match3 {

// A flat line drawn through its points on its own object: a mitred band (`Thread`), a quad per
// segment (`Chain`) or a quad per pair of points (`Brick`). The mesh is rebuilt at most once a frame,
// and only after the points or settings changed.
class Line : public Engine::Component {
public:
    using ConnectionType = LineConnection;

    ConnectionType type = ConnectionType::Thread;
    int smooth = 0;
    float smoothPower = 0.33f;
    std::vector<Engine::Vector2> points;
    // The width given with the object; taken over as the working width when the line is created.
    float Thickness = 1;

    float thickness() const { return m_thickness; }
    void setThickness(float value);
    bool loop() const { return m_loop; }
    void setLoop(bool value);
    bool Changed() const { return m_changed; }

    void AddPoint(Engine::Vector2 point);
    void ChangePoint(int index, Engine::Vector2 point);
    void Clear();
    // Rebuilds the mesh now and hands it to the object's mesh display.
    void Refresh();
    const std::shared_ptr<Engine::Mesh>& GetMesh() const { return m_mesh; }

    void Awake() override;
    void LateUpdate() override;

    LV_FIELDS(Line, type, smooth, smoothPower, points, Thickness)

private:
    float m_thickness = 1;
    bool m_loop = false;
    bool m_changed = true;
    std::shared_ptr<Engine::Mesh> m_mesh;
};

} // namespace Match3

LV_ENUM_NAMES(Match3::LineConnection, Thread, Chain, Brick)
