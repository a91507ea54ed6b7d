/*
 * Splits a click into two phases: the engine button's click event sets _start_click and starts the
 * animation, and the per-frame update runs _click_action once it has ended. Listeners added
 * directly to OnClick() get no such delay. The second component turns a toggle's value changes
 * into sound effects.
 */
#include "src/ui/AnimButton.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Toggle.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(AnimButton)
LV_REGISTER_COMPONENT(ButtonClickAudio)

void AnimButton::Awake() {
    Button::Awake();
    Animator = GetComponent<Engine::Animator>();
    OnClick().AddListener({this, &AnimButton::OnClicked});
}

void AnimButton::AddClickListener(Engine::Delegate<void()> action) {
    if (action) _click_action.Add(std::move(action));
}

void AnimButton::RemoveClickListener(const Engine::Delegate<void()>& action) {
    if (action) _click_action.Remove(action);
}

void AnimButton::OnClicked() {
    if (_start_click) return;
    _start_click = true;
    if (Engine::Animator* a = Animator.Get()) a->Play("click");
}

void AnimButton::Update() {
    if (!_start_click) return;
    Engine::Animator* a = Animator.Get();
    if (!a) return;
    Engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    // Both tests are needed: just after Play the animator can still report the previous state,
    // whose normalizedTime may already be past 1.
    if (info.normalizedTime >= 1 && info.IsName("click")) {
        // Cleared before the listeners run, so a click raised by one of them starts a new round.
        _start_click = false;
        _click_action.Invoke();
    }
}

void ButtonClickAudio::Start() {
    if (auto* toggle = GetComponent<Engine::UI::Toggle>())
        toggle->OnValueChanged().AddListener({this, &ButtonClickAudio::PlayToggleEffect});
}

void ButtonClickAudio::PlayClickEffect(int id) {
    SoundPlay::PlaySFX(id, false, 0);
}

void ButtonClickAudio::PlayToggleEffect(bool isOn) {
    PlayClickEffect(isOn ? ToggleOnSound : ToggleOffSound);
}
