#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Rect.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/RaycastFilter.h"

namespace Engine::UI {
class RectTransform;
}

// The tap filter of the tutorial overlays: the overlay takes every tap except inside its holes (square
// cell holes, one rectangle, one ellipse tested as its bounding rectangle, one circle), where the tap
// passes through to what lies below. Positions are points of the UI canvas (its local plane).
class HoleCanvasGroup : public Engine::Component, public Engine::UI::ICanvasRaycastFilter {
public:
    float cellSize = 0;
    std::vector<Engine::Vector2> cellPositions;
    Engine::Rect _rect{0, 0, 0, 0};    // x, y: the centre
    Engine::Rect _ellipse{0, 0, 0, 0}; // the same form
    Engine::Vector3 _circle{0, 0, 0};     // centre x, y, radius

    // False when the screen point lies in a hole: the tap goes through.
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, Engine::Camera* eventCamera) override;
    // The same test on a point already in the canvas plane.
    bool TakesLocalPoint(Engine::Vector2 point) const;

    void addCell(Engine::Vector2 point) { cellPositions.push_back(point); }
    void setCellSize(float size) { cellSize = size; }
    void setCircle(Engine::Vector3 circle) { _circle = circle; }
    void setRect(Engine::Rect rect) { _rect = rect; }
    void setEllipse(Engine::Rect ellipse) { _ellipse = ellipse; }
    // Drops the cell holes only; the rectangle, ellipse and circle stay.
    void Clear() { cellPositions.clear(); }
    // Closes every hole (what the panels' own clearing does).
    void ClearAll();

    // The canvas whose plane the positions are in: the root canvas above this object.
    Engine::UI::RectTransform* CanvasPlane() const;

    LV_FIELDS(HoleCanvasGroup, cellSize)
};
