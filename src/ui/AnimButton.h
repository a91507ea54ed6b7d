#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/Multicast.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

// A button whose callbacks run only once its "click" animator state has played through; clicks
// during that animation are ignored.
class AnimButton : public Engine::UI::Button {
public:
    Engine::Handle<Engine::Animator> Animator;
    Engine::Multicast<> _click_action;
    bool _start_click = false;

    void AddClickListener(Engine::Delegate<void()> action);
    void RemoveClickListener(const Engine::Delegate<void()>& action);

    void Awake() override;
    void Update() override;

private:
    void OnClicked();
};

// Gives a toggle its on and off sounds from the sound table.
class ButtonClickAudio : public Engine::Component {
public:
    enum class ButtonType { Close = 0, Normal = 1 };
    ButtonType type = ButtonType::Close;
    void SetType(ButtonType t) { type = t; }

    static constexpr int ToggleOnSound = 100106;
    static constexpr int ToggleOffSound = 100107;

    void PlayClickEffect(int id);
    void PlayToggleEffect(bool isOn);
    void Start() override;
};
