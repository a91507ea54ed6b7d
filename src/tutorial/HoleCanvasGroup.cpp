/*
 * Decides whether the overlay keeps a tap or lets it through a hole. The screen point is first
 * converted to the root canvas's plane and then compared with each kind of hole, so hole positions
 * must be given in that same plane.
 */
#include "src/tutorial/HoleCanvasGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

LV_REGISTER_COMPONENT(HoleCanvasGroup)

namespace {

// The box is centred on x, y, its edges count as inside, and a zero size means no hole.
bool InBox(Engine::Vector2 p, const Engine::Rect& box) {
    return box.width > 0 && box.height > 0 && std::fabs(box.x - p.x) <= box.width / 2 &&
           std::fabs(box.y - p.y) <= box.height / 2;
}

} // namespace

Engine::UI::RectTransform* HoleCanvasGroup::CanvasPlane() const {
    // Starts at this object itself; a canvas that reports no root is passed over and the climb
    // goes on.
    for (Engine::GameObject* go = gameObject(); go; go = go->Parent())
        if (auto* canvas = go->GetComponent<Engine::UI::Canvas>())
            if (Engine::UI::Canvas* root = canvas->RootCanvas()) return root->GetRectTransform();
    return nullptr;
}

bool HoleCanvasGroup::IsRaycastLocationValid(Engine::Vector2 screenPoint, Engine::Camera* eventCamera) {
    Engine::UI::RectTransform* plane = CanvasPlane();
    Engine::Vector2 local;
    if (!plane || !Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(plane, screenPoint,
                                                                                       eventCamera, local))
        return true;
    return TakesLocalPoint(local);
}

bool HoleCanvasGroup::TakesLocalPoint(Engine::Vector2 p) const {
    const float half = cellSize / 2;
    // With cellSize 80, a cell at (100, 100) lets through x and y from 60 to 140, edges included.
    for (const Engine::Vector2& c : cellPositions)
        if (std::fabs(c.x - p.x) <= half && std::fabs(c.y - p.y) <= half) return false;
    if (_circle.z > 0) {
        const float dx = _circle.x - p.x, dy = _circle.y - p.y;
        if (std::sqrt(dx * dx + dy * dy) <= _circle.z) return false;
    }
    if (InBox(p, _rect) || InBox(p, _ellipse)) return false;
    return true;
}

void HoleCanvasGroup::ClearAll() {
    cellPositions.clear();
    _rect = {};
    _ellipse = {};
    _circle = {};
}
