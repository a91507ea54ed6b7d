#include "engine/ui/LayoutRebuilder.h"

#include <climits>
#include <functional>

#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {
template <class I> bool HasActive(const RectTransform* rect) {
    if (!rect || !rect->gameObject()) return false;
    for (const auto& c : rect->gameObject()->Components())
        if (dynamic_cast<I*>(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
}

template <class I> std::vector<I*> ActiveComponents(const RectTransform* rect) {
    std::vector<I*> out;
    for (const auto& c : rect->gameObject()->Components())
        if (auto* i = dynamic_cast<I*>(c.get()); i && c->IsActiveAndEnabled()) out.push_back(i);
    return out;
}

void PerformLayoutCalculation(RectTransform* rect, bool horizontal) {
    if (!rect) return;
    auto elements = ActiveComponents<ILayoutElement>(rect);
    // Without layout components here the subtree holds no layout of this root's (deeper ones are roots
    // of their own).
    if (elements.empty() && !HasActive<ILayoutGroup>(rect)) return;
    GameObject* go = rect->gameObject();
    for (int i = 0; i < go->ChildCount(); ++i)
        PerformLayoutCalculation(dynamic_cast<RectTransform*>(go->GetChild(i)->transform()), horizontal);
    for (ILayoutElement* e : elements) {
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void PerformLayoutControl(RectTransform* rect, bool horizontal) {
    if (!rect) return;
    auto controllers = ActiveComponents<ILayoutController>(rect);
    if (controllers.empty()) return;
    auto run = [horizontal](ILayoutController* c) {
        if (horizontal)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    };
    // Controllers of their own size first, then those that place children within that size.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) run(c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);
    GameObject* go = rect->gameObject();
    for (int i = 0; i < go->ChildCount(); ++i)
        PerformLayoutControl(dynamic_cast<RectTransform*>(go->GetChild(i)->transform()), horizontal);
}

float GetLayoutProperty(const RectTransform* rect, const std::function<float(ILayoutElement*)>& property,
                        float defaultValue) {
    if (!rect || !rect->gameObject()) return 0;
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (ILayoutElement* e : ActiveComponents<ILayoutElement>(rect)) {
        int priority = e->LayoutPriority();
        if (priority < maxPriority) continue;
        float prop = property(e);
        if (prop < 0) continue;
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
        } else if (prop > value) {
            value = prop;
        }
    }
    return value;
}
} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->gameObject() || CanvasUpdateRegistry::IsRebuildingLayout()) return;
    RectTransform* root = rect;
    for (RectTransform* p = rect->ParentRect(); p && HasActive<ILayoutGroup>(p); p = p->ParentRect())
        root = p;
    if (root == rect && !HasActive<ILayoutController>(rect)) return;
    CanvasUpdateRegistry::internal_QueueLayoutRoot(root);
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root || !root->gameObject() || !root->gameObject()->ActiveInHierarchy()) return;
    PerformLayoutCalculation(root, true);
    PerformLayoutControl(root, true);
    PerformLayoutCalculation(root, false);
    PerformLayoutControl(root, false);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    CanvasUpdateRegistry::internal_RunGuarded([root] { Rebuild(root); });
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](ILayoutElement* e) { return axis == 0 ? e->MinWidth() : e->MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float min = GetMinSize(rect, axis);
    float pref = GetLayoutProperty(
        rect, [axis](ILayoutElement* e) { return axis == 0 ? e->PreferredWidth() : e->PreferredHeight(); },
        0);
    return std::max(min, pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](ILayoutElement* e) { return axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight(); }, 0);
}

} // namespace Engine::UI
