/*
 * Moves an object to a sorting order, either through ApplyCanvasDepth for UI or by renumbering the
 * renderers below it. Start and SetDepth both lead to RefreshDepth, and whichever gets there first
 * records its depth in lastDepth, the value RemoveCanvas goes back to.
 */
#include "src/ui/UIDepth.h"

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "src/ui/CanvasDepth.h"

LV_REGISTER_COMPONENT(UIDepth)
LV_REGISTER_COMPONENT(TurningCircleComp)

namespace {
std::vector<Engine::Renderer*> ActiveRenderers(Engine::GameObject* go) {
    return go->GetComponentsInChildren<Engine::Renderer>(false);
}
} // namespace

// A SetDepth made before Start keeps its recorded lastDepth, because isFirstSet is already true
// here.
void UIDepth::Start() {
    if (!startEnable) return;
    if (!isFirstSet) {
        lastDepth = depth;
        isFirstSet = true;
    }
    RefreshDepth();
}

void UIDepth::SetDepth(int value) {
    depth = value;
    if (!isFirstSet) {
        lastDepth = value;
        isFirstSet = true;
    }
    RefreshDepth();
}

void UIDepth::RefreshDepth() {
    Engine::GameObject* go = gameObject();
    if (isUI) {
        raycaster = ApplyCanvasDepth(go, sortLayerName, depth);
        return;
    }
    // The groups of equal order keep their relative order and end just below `depth`.
    std::vector<Engine::Renderer*> renderers = ActiveRenderers(go);
    std::map<int, std::vector<Engine::Renderer*>> groups;
    for (Engine::Renderer* r : renderers) {
        r->SetSortingLayerName(sortLayerName);
        groups[r->SortingOrder()].push_back(r);
    }
    // The map walks orders upwards: with orders 0, 0 and 5 and depth 10, n is 2, so both zeros
    // become 8 and the 5 becomes 9.
    const int n = static_cast<int>(groups.size());
    int k = 0;
    for (auto& [order, list] : groups) {
        for (Engine::Renderer* r : list)
            r->SetSortingOrder(depth - n + k);
        ++k;
    }
}

void UIDepth::RemoveCanvas() {
    Engine::GameObject* go = gameObject();
    if (isUI) {
        if (auto* ray = go->GetComponent<Engine::UI::GraphicRaycaster>()) Engine::Object::Destroy(ray);
        if (auto* canvas = go->GetComponent<Engine::UI::Canvas>()) Engine::Object::Destroy(canvas);
    } else {
        for (Engine::Renderer* r : ActiveRenderers(go)) {
            r->SetSortingLayerName(sortLayerName);
            r->SetSortingOrder(lastDepth);
        }
    }
    // isFirstSet stays true, so a later SetDepth still leaves lastDepth alone.
    depth = lastDepth;
}

// Has no effect until RefreshDepth has filled raycaster in its UI branch.
void UIDepth::IsMaskTouch(bool isMask) {
    if (Engine::UI::GraphicRaycaster* ray = raycaster.Get()) ray->SetEnabled(isMask);
}

void TurningCircleComp::Update() {
    transform()->Rotate({0, 0, -5});
}
