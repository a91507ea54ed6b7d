#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"

// A button that shrinks while pressed, plays the press sound, refuses clicks closer than half a
// second apart and raises its click only once it has sprung back.
class ButtonEx : public Engine::UI::Button {
public:
    static constexpr float DelayTime = 0.5f;
    static constexpr const char* PressSound = "Audio/Sound/button_normal";

    Engine::Vector3 minScale{0.9f, 0.9f, 1};
    Engine::Vector3 maxScale{1, 1, 1};
    float scaleDuration = 0.1f;
    float _lastTime = 0;
    bool _isPointerDown = false;

    // The press sequence, made on first use (and again once an earlier one has ended).
    Engine::Sequence& AnimSeq();

    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnPointerExit(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override;
    void OnPointerClick(Engine::UI::PointerEventData& e) override;

    LV_FIELDS_DERIVED(ButtonEx, Engine::UI::Button, minScale, maxScale, scaleDuration)

private:
    bool Usable() const;
    Engine::Sequence _animSeq;
};
