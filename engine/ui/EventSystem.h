#pragma once
#include <vector>

#include "engine/app/Input.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldsFwd.h"
#include "engine/ui/EventData.h"

namespace Engine::UI {

// Turns the frame's pointer input into UI events. The mouse is a touch: pressing enters the object
// under it, moving past the drag threshold starts a drag on the nearest drag handler (cancelling the
// click), releasing over the pressed object clicks it, and releasing exits. Hits come from every active
// raycaster, so world colliders seen by a Physics2DRaycaster get what the UI above them lets through.
class EventSystem : public Component {
public:
    // The most recently enabled event system; null when none is active.
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return m_selected.Get(); }
    void SetSelectedGameObject(GameObject* go, PointerEventData* eventData = nullptr);
    // True when the pointer is over something a raycaster hits (game code polling input checks this
    // before treating a tap as its own).
    bool IsPointerOverGameObject() const;
    int PixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int px) { m_dragThreshold = px; }

    // Every hit at the event's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // The topmost hit at the event's position that is neither `above` nor inside it: where a handler
    // forwards an event it wants to let through (ExecuteEvents::ExecuteHierarchy on the result).
    GameObject* NextHitBelow(const PointerEventData& eventData, const GameObject* above) const;
    static bool IsBefore(const RaycastResult& a, const RaycastResult& b);

    // The pointer state (for handlers that forward events).
    const PointerEventData& Pointer() const { return m_pointer; }

    // Processes one pointer event now; Update feeds the frame's input through here.
    void Process(const PointerEvent& e);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(FieldSet<EventSystem>& f);

private:
    RaycastResult FirstHit(const PointerEventData& d) const;
    void ProcessPress(Vector2 pos, int button);
    void ProcessMove(Vector2 pos);
    void ProcessRelease(Vector2 pos, int button);
    void ProcessScroll(Vector2 pos, Vector2 delta);
    void HandleExitAndEnter(GameObject* newEnter);

    PointerEventData m_pointer;
    bool m_pressed = false;
    Handle<GameObject> m_selected;
    int m_dragThreshold = 10;
};

} // namespace Engine::UI
