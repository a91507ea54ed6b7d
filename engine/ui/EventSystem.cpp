/*
 * Turns pointer input into handler calls by raycasting at the pointer, ordering the hits and
 * walking up the parent chain to an object that handles the event. Update brings the canvases up
 * to date, then passes the frame's events one by one to Process. Press, move and release share
 * m_pointer and build on each other in that order, while a scroll uses data of its own. Handlers
 * may end objects or disable this system, so handles are tested again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"

namespace Engine::UI {
namespace {
constexpr double kDoubleClickTime = 0.3;

std::vector<Handle<EventSystem>>& Systems() {
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}

// Deepest object that is, or is an ancestor of, both a and b: for two buttons in one panel, the
// panel. Null when either is null or they share no root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

bool Contains(const std::vector<Handle<GameObject>>& list, GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const Handle<GameObject>& h) { return h.Get() == go; });
}
} // namespace

Camera* PointerEventData::EnterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->EventCamera() : nullptr;
}
Camera* PointerEventData::PressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module->EventCamera() : nullptr;
}

// Disabled systems stay in the list and are skipped here, so when the newest is switched off, the
// one enabled before it takes over.
EventSystem* EventSystem::Current() {
    auto& s = Systems();
    std::erase_if(s, [](const Handle<EventSystem>& h) { return !h; });
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        if ((*it)->IsActiveAndEnabled()) return it->Get();
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& s = Systems();
    // Dropping the earlier entry first moves a system that is enabled again to the end, without a
    // duplicate.
    std::erase_if(s, [this](const Handle<EventSystem>& h) { return !h || h.Get() == this; });
    s.emplace_back(this);
}

void EventSystem::OnDisable() {
    // A press in progress ends without a click.
    if (m_pressed) {
        if (m_pointer.pointerDrag && m_pointer.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(m_pointer.pointerDrag.Get(),
                                                    [this](IEndDragHandler* h) { h->OnEndDrag(m_pointer); });
        // The exits must go out before the reset, which empties the hovered list. The reset also
        // clears lastPress and clickCount, so the next press counts as a first click.
        HandleExitAndEnter(nullptr);
        m_pointer = {};
        m_pressed = false;
    }
}

// The first key that differs decides. Between raycasters, camera depth comes first if both have a
// camera, then the two priorities, where a hit without a raycaster counts as INT_MIN.
bool EventSystem::IsBefore(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module) {
        Camera* ca = a.module ? a.module->EventCamera() : nullptr;
        Camera* cb = b.module ? b.module->EventCamera() : nullptr;
        if (ca && cb && ca->Depth() != cb->Depth()) return ca->Depth() > cb->Depth();
        int sa = a.module ? a.module->SortOrderPriority() : INT_MIN,
            sb = b.module ? b.module->SortOrderPriority() : INT_MIN;
        if (sa != sb) return sa > sb;
        int ra = a.module ? a.module->RenderOrderPriority() : INT_MIN,
            rb = b.module ? b.module->RenderOrderPriority() : INT_MIN;
        if (ra != rb) return ra > rb;
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth is a draw order inside one canvas, so it is compared only within one raycaster: there,
    // depth 7 comes before depth 3.
    if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& d, std::vector<RaycastResult>& results) const {
    results.clear();
    std::vector<BaseRaycaster*> raycasters;
    ForEachActiveObject([&](GameObject* go) {
        for (BaseRaycaster* r : go->GetComponents<BaseRaycaster>())
            if (r->IsActiveAndEnabled()) raycasters.push_back(r);
        return true;
    });
    for (BaseRaycaster* r : raycasters)
        r->Raycast(d, results);
    std::stable_sort(results.begin(), results.end(), IsBefore);
}

GameObject* EventSystem::NextHitBelow(const PointerEventData& d, const GameObject* above) const {
    std::vector<RaycastResult> results;
    RaycastAll(d, results);
    for (const auto& r : results) {
        GameObject* go = r.gameObject.Get();
        if (go && (!above || !go->IsChildOf(above))) return go;
    }
    return nullptr;
}

RaycastResult EventSystem::FirstHit(const PointerEventData& d) const {
    std::vector<RaycastResult> results;
    RaycastAll(d, results);
    for (const auto& r : results)
        if (r.IsValid()) return r;
    return {};
}

bool EventSystem::IsPointerOverGameObject() const {
    // Game code may ask before Update has run this frame, when rectangles could be stale. The
    // query has its own event data, so a press in progress is not disturbed.
    Canvas::ForceUpdateCanvases();
    PointerEventData d;
    d.position = Input::MousePosition();
    return FirstHit(d).IsValid();
}

void EventSystem::SetSelectedGameObject(GameObject* go, PointerEventData* eventData) {
    if (m_selected.Get() == go) return;
    GameObject* old = m_selected.Get();
    // Stored before the handlers run, so OnDeselect already sees the new selection. If that
    // handler selects something else or ends go, the check below fails and go gets no OnSelect.
    m_selected = go;
    if (old)
        ExecuteEvents::Execute<IDeselectHandler>(
            old, [eventData](IDeselectHandler* h) { h->OnDeselect(eventData); });
    if (go && m_selected.Get() == go)
        ExecuteEvents::Execute<ISelectHandler>(go,
                                               [eventData](ISelectHandler* h) { h->OnSelect(eventData); });
}

// Tells only the objects whose hover changes. Going from button A to button B in one panel, A
// exits and B enters, while the panel, their common root, hears nothing. With no previous object,
// the whole chain from newEnter upwards enters.
void EventSystem::HandleExitAndEnter(GameObject* newEnter) {
    PointerEventData& d = m_pointer;
    if (!newEnter || !d.pointerEnter) {
        // A copy, since an exit handler may disable this system, and OnDisable empties the list
        // being walked. This branch also runs when the old object has ended, so the survivors of
        // its chain exit before the new chain enters.
        auto hovered = d.hovered;
        for (auto& h : hovered)
            if (h)
                ExecuteEvents::Execute<IPointerExitHandler>(
                    h.Get(), [&d](IPointerExitHandler* x) { x->OnPointerExit(d); });
        d.hovered.clear();
        if (!newEnter) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    if (d.pointerEnter.Get() == newEnter) return;
    GameObject* common = CommonRoot(d.pointerEnter.Get(), newEnter);
    for (GameObject* t = d.pointerEnter.Get(); t && t != common; t = t->Parent()) {
        // The handler may end t, and then its parent can't be read, so the walk stops there.
        Handle<GameObject> keep(t);
        ExecuteEvents::Execute<IPointerExitHandler>(t, [&d](IPointerExitHandler* x) { x->OnPointerExit(d); });
        std::erase_if(d.hovered, [t](const Handle<GameObject>& h) { return h.Get() == t; });
        if (!keep) break;
    }
    d.pointerEnter = newEnter;
    for (GameObject* t = newEnter; t && t != common; t = t->Parent()) {
        if (!Contains(d.hovered, t)) d.hovered.emplace_back(t);
        ExecuteEvents::Execute<IPointerEnterHandler>(t,
                                                     [&d](IPointerEnterHandler* x) { x->OnPointerEnter(d); });
    }
}

void EventSystem::ProcessPress(Vector2 pos, int button) {
    if (m_pressed) return; // one pointer: further buttons while held are ignored
    PointerEventData& d = m_pointer;
    d.Reset();
    d.button = static_cast<InputButton>(std::clamp(button, 0, 2));
    d.delta = {};
    d.position = pos;
    d.pressPosition = pos;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.scrollDelta = {};
    RaycastResult hit = FirstHit(d);
    d.pointerCurrentRaycast = hit;
    d.pointerPressRaycast = hit;
    GameObject* current = hit.gameObject.Get();
    m_pressed = true;

    // Pressing somewhere else gives up the selection (an input field loses focus).
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != m_selected.Get())
        SetSelectedGameObject(nullptr, &d);
    HandleExitAndEnter(current);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&d](IPointerDownHandler* h) { h->OnPointerDown(d); });
    // Without a down handler the nearest click handler stands in, so the release has an object to
    // compare with.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    const double now = Time::UnscaledTime();
    if (pressed && pressed == d.lastPress.Get()) {
        // The time runs from the previous press: presses on one object at 10.0 and 10.2 count 1
        // and 2, and a third at 10.6 is 0.4 later and counts 1 again.
        d.clickCount = now - d.clickTime < kDoubleClickTime ? d.clickCount + 1 : 1;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = current;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (d.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            d.pointerDrag.Get(),
            [&d](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(d); });
}

void EventSystem::ProcessMove(Vector2 pos) {
    PointerEventData& d = m_pointer;
    d.delta = pos - d.position;
    d.position = pos;
    if (!m_pressed) return; // a touch has no hover
    RaycastResult hit = FirstHit(d);
    d.pointerCurrentRaycast = hit;
    HandleExitAndEnter(hit.gameObject.Get());
    if (!d.pointerDrag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        float threshold = static_cast<float>(m_dragThreshold);
        // Measured from the press position, so slow movement adds up. With the default of 10, an
        // offset of (6, 8) gives 36 + 64 = 100 and starts the drag; (5, 8) gives 89 and does not.
        if (!d.useDragThreshold || (d.pressPosition - pos).SqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.Get(),
                                                      [&d](IBeginDragHandler* h) { h->OnBeginDrag(d); });
            d.dragging = true;
        }
    }
    if (d.dragging) {
        // When another object takes the drag, the pressed one is let go and loses its click. An
        // object with both roles stays pressed, and a release over it still clicks.
        if (d.pointerPress && d.pointerPress.Get() != d.pointerDrag.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(),
                                                      [&d](IPointerUpHandler* h) { h->OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
        if (d.pointerDrag)
            ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.Get(),
                                                 [&d](IDragHandler* h) { h->OnDrag(d); });
    }
}

void EventSystem::ProcessRelease(Vector2 pos, int button) {
    if (!m_pressed || static_cast<int>(m_pointer.button) != std::clamp(button, 0, 2)) return;
    // Brings the raycast, hover and drag up to the release position first, so a jump straight to
    // it can still begin a drag.
    ProcessMove(pos);
    PointerEventData& d = m_pointer;
    GameObject* current = d.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = d.pointerPress.Get();
    if (pressed)
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&d](IPointerUpHandler* h) { h->OnPointerUp(d); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // The object that took the press must itself be the nearest click handler under the pointer
    // now. pointerPress is read again because OnPointerUp may have ended the object. A drop is
    // tried only without a click.
    if (pressed && d.pointerPress && pressed == clickHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed,
                                                     [&d](IPointerClickHandler* h) { h->OnPointerClick(d); });
    } else if (d.pointerDrag && d.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&d](IDropHandler* h) { h->OnDrop(d); });
    }
    d.eligibleForClick = false;
    d.lastPress = pressed;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    // Runs after the drop, so the receiver acts before the drag is ended.
    if (d.pointerDrag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(),
                                                [&d](IEndDragHandler* h) { h->OnEndDrag(d); });
    d.dragging = false;
    d.pointerDrag = nullptr;
    m_pressed = false;
    HandleExitAndEnter(nullptr);
}

void EventSystem::ProcessScroll(Vector2 pos, Vector2 delta) {
    // Fresh data keeps a scroll during a press from changing the held pointer's state.
    PointerEventData d;
    d.position = pos;
    d.scrollDelta = delta;
    RaycastResult hit = FirstHit(d);
    d.pointerCurrentRaycast = hit;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit.gameObject.Get(),
                                                    [&d](IScrollHandler* h) { h->OnScroll(d); });
}

void EventSystem::Process(const PointerEvent& e) {
    switch (e.kind) {
    case PointerEvent::Kind::Down:
        ProcessPress(e.position, e.button);
        break;
    case PointerEvent::Kind::Move:
        ProcessMove(e.position);
        break;
    case PointerEvent::Kind::Up:
        ProcessRelease(e.position, e.button);
        break;
    case PointerEvent::Kind::Scroll:
        ProcessScroll(e.position, e.scroll);
        break;
    }
}

void EventSystem::Update() {
    if (Current() != this) return;
    Canvas::ForceUpdateCanvases();
    auto events = Input::PointerEvents();
    Handle<EventSystem> self(this);
    for (const auto& e : events) {
        Process(e);
        // self is tested first because members can't be read once a handler has ended this system.
        // The events left over are then not processed here.
        if (!self || !IsActiveAndEnabled()) return;
    }
    if (GameObject* sel = m_selected.Get())
        ExecuteEvents::Execute<IUpdateSelectedHandler>(
            sel, [](IUpdateSelectedHandler* h) { h->OnUpdateSelected(); });
}

} // namespace Engine::UI
