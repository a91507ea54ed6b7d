#include "engine/app/TapTarget.h"

#include "engine/app/InputScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace Engine {
namespace {
std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}
} // namespace

TapTarget FirstTappable(const std::vector<GameObject*>& candidates) {
    TapTarget best;
    UI::EventSystem* events = UI::EventSystem::Current();
    if (!events) {
        best.why = "no event system is active";
        return best;
    }
    UI::Canvas::ForceUpdateCanvases();
    for (GameObject* go : candidates) {
        if (auto* selectable = go->GetComponent<UI::Selectable>();
            selectable && !selectable->IsInteractable()) {
            best.why = Quoted(go->Path()) + " is not interactable";
            continue;
        }
        auto centre = ScreenCentre(go);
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
        for (const auto& h : hits)
            if (h.IsValid()) {
                top = h.gameObject.Get();
                break;
            }
        if (!top) {
            best.why = "nothing at the centre of " + Quoted(go->Path()) + " takes a tap";
            continue;
        }
        if (!top->IsChildOf(go)) {
            best.why = Quoted(go->Path()) + " is covered by " + Quoted(top->Path());
            continue;
        }
        best.object = go;
        best.point = *centre;
        best.why.clear();
        return best;
    }
    return best;
}

} // namespace Engine
