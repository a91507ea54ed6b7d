/*
 * Picks from a list of candidates the first object that a tap would reach, together with the point
 * to press. TapPoint supplies the point, and a raycast there through the current event system
 * decides whether the object or something else receives it. Refusals are turned into a readable
 * reason for the caller.
 */
#include "engine/app/TapTarget.h"

#include <algorithm>
#include <optional>

#include "engine/app/InputScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {
namespace {
std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

// Where a finger lands on the object: the centre of the part of its rectangle that is on the screen
// (a dark mask reaching past the edges is touched where it shows), else its centre on screen.
std::optional<Vector2> TapPoint(const GameObject* object) {
    const Vector2 screen = Screen::Size();
    auto* rect = dynamic_cast<const UI::RectTransform*>(object->transform());
    auto* canvas = rect ? object->GetComponentInParent<UI::Canvas>() : nullptr;
    if (!canvas) return ScreenCentre(object);
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    Camera* cam = nullptr;
    if (canvas->RootCanvas()->RenderMode() != UI::RenderMode::ScreenSpaceOverlay) {
        cam = canvas->EventCamera();
        if (!cam) cam = Camera::Main();
        if (!cam) return std::nullopt;
    }
    // The limits start inverted so that the first corner replaces both. All four corners are
    // needed, since a rotated rectangle can have its extremes at any of them.
    Vector2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    for (const Vector3& corner : corners) {
        const Vector3 s = cam ? cam->WorldToScreenPoint(corner) : corner;
        low = {std::min(low.x, s.x), std::min(low.y, s.y)};
        high = {std::max(high.x, s.x), std::max(high.y, s.y)};
    }
    // On a screen 800 wide, a rectangle reaching from -200 to 1000 is cut to 0 to 799 and tapped
    // at x = 399.5.
    low = {std::max(low.x, 0.f), std::max(low.y, 0.f)};
    high = {std::min(high.x, screen.x - 1), std::min(high.y, screen.y - 1)};
    // Wholly off the screen: the centre says where it is.
    if (low.x > high.x || low.y > high.y) return ScreenCentre(object);
    return Vector2{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f};
}
} // namespace

// Candidates are tried in the order given. When none passes, object stays null and why describes
// the last one refused.
TapTarget FirstTappable(const std::vector<GameObject*>& candidates) {
    TapTarget best;
    UI::EventSystem* events = UI::EventSystem::Current();
    if (!events) {
        best.why = "no event system is active";
        return best;
    }
    // Brings the canvases up to date before corners are read and rays are cast, so both work on
    // the current layout.
    UI::Canvas::ForceUpdateCanvases();
    for (GameObject* go : candidates) {
        if (auto* selectable = go->GetComponent<UI::Selectable>();
            selectable && !selectable->IsInteractable()) {
            best.why = Quoted(go->Path()) + " is not interactable";
            continue;
        }
        auto centre = TapPoint(go);
        if (!centre) {
            best.why = "no camera shows " + Quoted(go->Path());
            continue;
        }
        const Vector2 screen = Screen::Size();
        if (centre->x < 0 || centre->y < 0 || centre->x >= screen.x || centre->y >= screen.y) {
            best.why = "the centre of " + Quoted(go->Path()) + " is off the screen";
            continue;
        }
        UI::PointerEventData probe;
        probe.position = *centre;
        std::vector<UI::RaycastResult> hits;
        events->RaycastAll(probe, hits);
        GameObject* top = nullptr;
        // The first valid hit is taken as the topmost, so this depends on RaycastAll listing hits
        // from front to back.
        for (const auto& h : hits)
            if (h.IsValid()) {
                top = h.gameObject.Get();
                break;
            }
        if (!top) {
            best.why = "nothing at the centre of " + Quoted(go->Path()) + " takes a tap";
            continue;
        }
        // A hit on something below the object in the hierarchy counts as a hit on it, such as a
        // label on a button.
        if (!top->IsChildOf(go)) {
            best.why = Quoted(go->Path()) + " is covered by " + Quoted(top->Path());
            continue;
        }
        best.object = go;
        best.point = *centre;
        // Drops the reason left by a candidate refused earlier in the loop.
        best.why.clear();
        return best;
    }
    return best;
}

} // namespace Engine
