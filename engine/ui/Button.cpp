/*
 * Turns a left-button click into the button's click event and lets a logger on the same object
 * listen to it.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine::UI {

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_onClick.Invoke();
}

void ClickLogger::Awake() {
    m_button = GetComponent<Button>();
    if (m_button) m_button->OnClick().AddListener({this, &ClickLogger::Clicked});
}

void ClickLogger::OnDestroy() {
    // Must name the same target and method as in Awake to match that listener.
    if (m_button) m_button->OnClick().RemoveListener({this, &ClickLogger::Clicked});
}

void ClickLogger::Clicked() {
    Log::Info("Button '" + gameObject()->Path() + "' clicked");
}

} // namespace Engine::UI
