/*
 * Queues elements and layout roots that need rebuilding and handles them together in
 * PerformUpdate. Both queues and the flag that marks a running layout pass live in one static
 * registry. Layout runs before graphics, so graphics are rebuilt after sizes have settled. While
 * the flag is set new layout requests are dropped, but graphic requests are still taken and served
 * later in the same update.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {
struct Entry {
    ICanvasElement* element = nullptr; // null for a layout root
    Handle<Component> owner;
};

struct Registry {
    std::vector<Entry> layout;
    std::vector<Entry> graphic;
    bool rebuildingLayout = false;
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}

// Layout roots all have a null element, so the owner is compared too; otherwise only one root
// could be queued at a time.
void Add(std::vector<Entry>& list, ICanvasElement* e, Component* owner) {
    for (const auto& x : list)
        if (x.owner.Get() == owner && x.element == e) return;
    list.push_back({e, Handle<Component>(owner)});
}

int Depth(Component* c) {
    int d = 0;
    for (GameObject* go = c->gameObject(); go && go->Parent(); go = go->Parent())
        ++d;
    return d;
}
} // namespace

void CanvasUpdateRegistry::RegisterForLayoutRebuild(ICanvasElement* element) {
    if (!element || TheRegistry().rebuildingLayout) return;
    Add(TheRegistry().layout, element, element->ElementComponent());
}

void CanvasUpdateRegistry::RegisterForGraphicRebuild(ICanvasElement* element) {
    if (element) Add(TheRegistry().graphic, element, element->ElementComponent());
}

void CanvasUpdateRegistry::Unregister(ICanvasElement* element) {
    auto& r = TheRegistry();
    for (auto* list : {&r.layout, &r.graphic})
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [element](const Entry& e) { return e.element == element; }),
                    list->end());
}

void CanvasUpdateRegistry::internal_QueueLayoutRoot(RectTransform* root) {
    if (!root || TheRegistry().rebuildingLayout) return;
    Add(TheRegistry().layout, nullptr, root);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() {
    return TheRegistry().rebuildingLayout;
}

void CanvasUpdateRegistry::internal_RunGuarded(const std::function<void()>& f) {
    auto& r = TheRegistry();
    // Restores the earlier value rather than false, so a guarded call inside a running rebuild
    // does not lift the outer guard.
    bool was = r.rebuildingLayout;
    r.rebuildingLayout = true;
    f();
    r.rebuildingLayout = was;
}

void CanvasUpdateRegistry::PerformUpdate() {
    auto& r = TheRegistry();
    if (r.rebuildingLayout) return;
    if (!r.layout.empty()) {
        // The queue is taken out first, so the loops below run over a list that Unregister and new
        // requests do not touch.
        std::vector<Entry> queue = std::move(r.layout);
        r.layout.clear();
        queue.erase(std::remove_if(queue.begin(), queue.end(), [](const Entry& e) { return !e.owner; }),
                    queue.end());
        // Outer rectangles first: their sizes feed the inner ones.
        std::stable_sort(queue.begin(), queue.end(), [](const Entry& a, const Entry& b) {
            return Depth(a.owner.Get()) < Depth(b.owner.Get());
        });
        r.rebuildingLayout = true;
        for (CanvasUpdate stage : {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout}) {
            // Each stage finishes for the whole queue before the next begins. Owners are tested
            // again every time because an earlier rebuild may have destroyed one.
            for (const Entry& e : queue) {
                if (!e.owner) continue;
                if (!e.element) {
                    if (stage == CanvasUpdate::Layout)
                        LayoutRebuilder::Rebuild(static_cast<RectTransform*>(e.owner.Get()));
                } else {
                    e.element->Rebuild(stage);
                }
            }
        }
        for (const Entry& e : queue)
            if (e.owner && e.element) e.element->LayoutComplete();
        r.rebuildingLayout = false;
    }
    if (!r.graphic.empty()) {
        // A graphic registered during this loop goes into the emptied list and waits for the next
        // PerformUpdate.
        std::vector<Entry> queue = std::move(r.graphic);
        r.graphic.clear();
        for (const Entry& e : queue)
            if (e.owner) e.element->Rebuild(CanvasUpdate::PreRender);
    }
}

} // namespace Engine::UI
