/*
 * Three small components driven by a button click, elapsed time and a key press, each doing its
 * one job without any other game code.
 */
#include "engine/ui/ScriptProbes.h"

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine::UI {

void ClickTogglesText::Awake() {
    m_button = GetComponent<Button>();
    if (m_button) m_button->OnClick().AddListener({this, &ClickTogglesText::Clicked});
}

void ClickTogglesText::OnDestroy() {
    if (m_button) m_button->OnClick().RemoveListener({this, &ClickTogglesText::Clicked});
}

void ClickTogglesText::Clicked() {
    // Any text other than onText, including an unrelated starting value, becomes onText on the
    // first click.
    if (Text* t = target.Get()) t->SetText(t->GetText() == onText ? offText : onText);
}

void ActivateAfter::Update() {
    if (m_done) return;
    m_elapsed += Time::DeltaTime();
    // The small tolerance lets a sum that rounding leaves just short of the limit count as
    // reached.
    if (m_elapsed + 1e-6f < seconds) return;
    // Set even when the target is gone, so the activation is tried once only.
    m_done = true;
    if (GameObject* go = target.Get()) go->SetActive(true);
}

void BackKeyLogger::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) Log::Info("Back key pressed");
}

} // namespace Engine::UI
