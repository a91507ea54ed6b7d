/*
 * Passes clicks, presses and releases on an object to the callbacks hung on its listener, and
 * attaches or detaches delegates on the standard controls of the same object. Get is the way in:
 * it finds or adds the listener. The control is looked up on each call and not remembered, so it
 * can be replaced between calls, but delegates do not move to the new one.
 */
#include "src/ui/UIEventListener.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "src/app/Utils.h"

LV_REGISTER_COMPONENT(CustomEventTrigger)
LV_REGISTER_COMPONENT(UIEventListener)

UIEventListener* UIEventListener::Get(Engine::GameObject* go) {
    if (!go) return nullptr;
    // An existing listener is reused, so separate callers share one set of callbacks instead of
    // stacking components on the object.
    if (auto* existing = go->GetComponent<UIEventListener>()) return existing;
    return go->AddComponent<UIEventListener>();
}

// The callbacks receive the object, not the event data, so one function can serve many objects and
// tell them apart.
void UIEventListener::OnPointerClick(Engine::UI::PointerEventData&) {
    if (!onClick.Empty()) onClick.Invoke(gameObject());
}
void UIEventListener::OnPointerDown(Engine::UI::PointerEventData&) {
    if (!onDown.Empty()) onDown.Invoke(gameObject());
}
void UIEventListener::OnPointerUp(Engine::UI::PointerEventData&) {
    if (!onUp.Empty()) onUp.Invoke(gameObject());
}

void UIEventListener::AddButtonListener(Engine::Delegate<void()> func) {
    Framework::Utils::Utils::GetComponent<Engine::UI::Button>(gameObject())
        ->OnClick()
        .AddListener(std::move(func));
}
// Without a Button there is nothing to detach from, and the call ends quietly.
void UIEventListener::RemoveButtonListener(const Engine::Delegate<void()>& func) {
    if (auto* b = GetComponent<Engine::UI::Button>()) b->OnClick().RemoveListener(func);
}
// Without an InputField the delegate is dropped, not kept for a control added later; the slider,
// toggle and scroll versions below do the same.
void UIEventListener::AddInputOnValueChanged(Engine::Delegate<void(const std::string&)> func) {
    if (auto* c = GetComponent<Engine::UI::InputField>()) c->OnValueChanged().AddListener(std::move(func));
}
void UIEventListener::RemoveInputOnValueChanged(const Engine::Delegate<void(const std::string&)>& func) {
    if (auto* c = GetComponent<Engine::UI::InputField>()) c->OnValueChanged().RemoveListener(func);
}
void UIEventListener::AddSliderOnValueChanged(Engine::Delegate<void(float)> func) {
    if (auto* c = GetComponent<Engine::UI::Slider>()) c->OnValueChanged().AddListener(std::move(func));
}
void UIEventListener::RemoveSliderOnValueChanged(const Engine::Delegate<void(float)>& func) {
    if (auto* c = GetComponent<Engine::UI::Slider>()) c->OnValueChanged().RemoveListener(func);
}
void UIEventListener::AddToggleOnValueChanged(Engine::Delegate<void(bool)> func) {
    if (auto* c = GetComponent<Engine::UI::Toggle>()) c->OnValueChanged().AddListener(std::move(func));
}
void UIEventListener::RemoveToggleOnValueChanged(const Engine::Delegate<void(bool)>& func) {
    if (auto* c = GetComponent<Engine::UI::Toggle>()) c->OnValueChanged().RemoveListener(func);
}
void UIEventListener::AddScrollOnValueChanged(Engine::Delegate<void(Engine::Vector2)> func) {
    if (auto* c = GetComponent<Engine::UI::ScrollRect>()) c->OnValueChanged().AddListener(std::move(func));
}
void UIEventListener::RemoveScrollOnValueChanged(const Engine::Delegate<void(Engine::Vector2)>& func) {
    if (auto* c = GetComponent<Engine::UI::ScrollRect>()) c->OnValueChanged().RemoveListener(func);
}
