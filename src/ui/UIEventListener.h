/*
 * Provides a base component that takes pointer and selection notifications and does nothing with
 * them, and a listener built on it that turns three of them into callbacks. An event reaches
 * UIEventListener through the overridden handler, which invokes the matching multicast with the
 * object. Value changes of buttons, fields, sliders, toggles and scroll areas take another path:
 * the delegate is attached to the control's own event and does not pass through the listener
 * again.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/Multicast.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventInterfaces.h"

// An inert receiver of the pointer and selection notifications; subclasses pick the ones they use.
class CustomEventTrigger : public Engine::Component,
                           public Engine::UI::IPointerEnterHandler,
                           public Engine::UI::IPointerExitHandler,
                           public Engine::UI::IPointerDownHandler,
                           public Engine::UI::IPointerUpHandler,
                           public Engine::UI::IPointerClickHandler,
                           public Engine::UI::IInitializePotentialDragHandler,
                           public Engine::UI::IDropHandler,
                           public Engine::UI::IScrollHandler,
                           public Engine::UI::IUpdateSelectedHandler,
                           public Engine::UI::ISelectHandler,
                           public Engine::UI::IDeselectHandler {
public:
    // The kinds of notification an entry listens for (kept for templates; no operation reads them).
    struct Entry {
        int eventID = 0;
        Engine::Multicast<Engine::UI::PointerEventData*> callback;
    };
    // Separate from m_triggers: SetTriggers and triggers() do not touch this list.
    std::vector<Entry> delegates;
    // Refers to the live list, so a later SetTriggers changes what a kept reference shows.
    const std::vector<Entry>& triggers() const { return m_triggers; }
    // Replaces the whole list; entries set earlier are lost unless the caller includes them again.
    void SetTriggers(std::vector<Entry> t) { m_triggers = std::move(t); }

    // Empty bodies let a subclass override just the handlers it needs.
    void OnPointerEnter(Engine::UI::PointerEventData&) override {}
    void OnPointerExit(Engine::UI::PointerEventData&) override {}
    void OnPointerDown(Engine::UI::PointerEventData&) override {}
    void OnPointerUp(Engine::UI::PointerEventData&) override {}
    void OnPointerClick(Engine::UI::PointerEventData&) override {}
    void OnDrop(Engine::UI::PointerEventData&) override {}
    void OnScroll(Engine::UI::PointerEventData&) override {}
    void OnUpdateSelected() override {}
    // Selection handlers take a pointer where the pointer handlers take a reference; an override
    // must match that form exactly.
    void OnSelect(Engine::UI::PointerEventData*) override {}
    void OnDeselect(Engine::UI::PointerEventData*) override {}
    // This handler, OnSubmit, OnCancel and Execute are new virtuals declared here, not overrides
    // of the interfaces listed above.
    virtual void OnMove(Engine::UI::PointerEventData*) {}
    virtual void OnSubmit(Engine::UI::PointerEventData*) {}
    virtual void OnCancel(Engine::UI::PointerEventData*) {}
    void OnInitializePotentialDrag(Engine::UI::PointerEventData&) override {}
    virtual void Execute(int /*id*/, Engine::UI::PointerEventData* /*eventData*/) {}

private:
    std::vector<Entry> m_triggers;
};

// Lets code hang click, press and release callbacks on any UI object, and wire the value changes of
// the standard controls on it.
class UIEventListener : public CustomEventTrigger {
public:
    using ObjectCallback = Engine::Multicast<Engine::GameObject*>;
    // Public, so callers add to them directly; one left empty is skipped when its event arrives.
    ObjectCallback onClick, onDown, onUp;

    // The listener on the object, added when missing.
    static UIEventListener* Get(Engine::GameObject* go);

    // Just these three handlers are replaced; enter, exit, drop, scroll and the rest still end in
    // the empty bodies of the base.
    void OnPointerClick(Engine::UI::PointerEventData&) override;
    void OnPointerDown(Engine::UI::PointerEventData&) override;
    void OnPointerUp(Engine::UI::PointerEventData&) override;

    // The add functions take the delegate by value because they move it into the control's event;
    // the remove functions only pass a reference on to RemoveListener.
    void AddButtonListener(Engine::Delegate<void()> func);
    void RemoveButtonListener(const Engine::Delegate<void()>& func);
    void AddInputOnValueChanged(Engine::Delegate<void(const std::string&)> func);
    void RemoveInputOnValueChanged(const Engine::Delegate<void(const std::string&)>& func);
    void AddSliderOnValueChanged(Engine::Delegate<void(float)> func);
    void RemoveSliderOnValueChanged(const Engine::Delegate<void(float)>& func);
    void AddToggleOnValueChanged(Engine::Delegate<void(bool)> func);
    void RemoveToggleOnValueChanged(const Engine::Delegate<void(bool)>& func);
    void AddScrollOnValueChanged(Engine::Delegate<void(Engine::Vector2)> func);
    void RemoveScrollOnValueChanged(const Engine::Delegate<void(Engine::Vector2)>& func);
};
