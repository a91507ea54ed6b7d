/*
 * Finds the graphics of one canvas under the pointer and appends them to the shared hit list,
 * topmost first. Graphics are collected in hierarchy order, and their place in that order becomes
 * the depth that EventSystem::IsBefore compares. The canvas supplies the camera and the sorting
 * values.
 */
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {
namespace {
void CollectGraphics(GameObject* go, Canvas& owner, std::vector<Graphic*>& out) {
    if (!go->ActiveInHierarchy()) return;
    // A nested batch root keeps its graphics to itself, so its subtree is left out. The owner is
    // exempt from the test, as it may be a batch root too and would then collect nothing.
    if (go != owner.gameObject()) {
        for (Canvas* c : go->GetComponents<Canvas>())
            if (c->IsActiveAndEnabled() && c->IsBatchRoot()) return;
    }
    for (Graphic* g : go->GetComponents<Graphic>())
        if (g->IsActiveAndEnabled()) out.push_back(g);
    for (int i = 0; i < go->ChildCount(); ++i)
        CollectGraphics(go->GetChild(i), owner, out);
}
} // namespace

Camera* GraphicRaycaster::EventCamera() const {
    Canvas* canvas = GetComponent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    Canvas* canvas = GetComponent<Canvas>();
    // On an overlay the canvas's sorting order serves as the raycaster's priority, which is
    // compared before the sorting layer of the hits.
    if (canvas && canvas->RootCanvas()->RenderMode() == RenderMode::ScreenSpaceOverlay)
        return canvas->SortingCanvas()->SortingOrder();
    return BaseRaycaster::SortOrderPriority();
}

int GraphicRaycaster::RenderOrderPriority() const {
    return SortOrderPriority();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    Camera* cam = canvas->EventCamera();
    const Vector2 sp = eventData.position;
    if (cam && !cam->PixelRect().Contains(sp)) return;
    std::vector<Graphic*> graphics;
    CollectGraphics(gameObject(), *canvas, graphics);
    Canvas* sorting = canvas->SortingCanvas();
    std::vector<RaycastResult> hits;
    for (int i = 0; i < static_cast<int>(graphics.size()); ++i) {
        Graphic* g = graphics[i];
        if (!g->RaycastTarget()) continue;
        RectTransform* rt = g->GetRectTransform();
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, sp, cam)) continue;
        if (!g->Raycast(sp, cam)) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        // Counts the graphics skipped above as well. With panel, image and label collected and
        // only the label not a target, panel gets 0 and image 1, so image comes first.
        r.depth = i;
        r.sortingLayer = sorting->SortingLayerValue();
        r.sortingOrder = sorting->SortingOrder();
        r.screenPosition = sp;
        Vector3 world;
        if (RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, sp, cam, world))
            r.worldPosition = world;
        // Distance along the view direction, not straight to the point: from (0, 0, -10) looking
        // along +z, the point (3, 4, 0) is at 10. Without a camera it is 0.
        r.distance = cam ? Vector3::Dot(r.worldPosition - cam->transform()->Position(), cam->Forward()) : 0;
        hits.push_back(r);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    for (auto& h : hits) {
        // Continues from the hits of earlier raycasters: after two of them the first here gets 2.
        h.index = static_cast<int>(results.size());
        results.push_back(h);
    }
}

} // namespace Engine::UI
