#include "src/ui/ButtonEx.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(ButtonEx)

bool ButtonEx::Usable() const {
    return IsActiveAndEnabled() && IsInteractable();
}

Engine::Sequence& ButtonEx::AnimSeq() {
    // An ended sequence takes nothing more, so it counts as none (a drag-off after the shrink has
    // finished must still spring the button back).
    if (!_animSeq.IsActive()) _animSeq = Engine::Tween::NewSequence().SetTarget(this);
    return _animSeq;
}

void ButtonEx::OnPointerDown(Engine::UI::PointerEventData& e) {
    if (!Usable()) return;
    if (e.button == Engine::UI::InputButton::Left) {
        SoundPlay::PlaySFX(std::string(PressSound), false, 0);
        _isPointerDown = true;
        AnimSeq().Append(Engine::DOScale(transform(), minScale, scaleDuration));
    }
    Button::OnPointerDown(e);
}

void ButtonEx::OnPointerExit(Engine::UI::PointerEventData& e) {
    if (!Usable()) return;
    if (_isPointerDown) {
        _isPointerDown = false;
        Engine::Handle<ButtonEx> self(this);
        AnimSeq().Append(Engine::DOScale(transform(), maxScale, scaleDuration)).AppendCallback([self] {
            if (ButtonEx* b = self.Get()) {
                Engine::Sequence seq = b->_animSeq;
                b->_animSeq = {};
                seq.Kill(false);
            }
        });
    }
    Button::OnPointerExit(e);
}

void ButtonEx::OnPointerUp(Engine::UI::PointerEventData& e) {
    if (!Usable()) return;
    _isPointerDown = false;
    Button::OnPointerUp(e);
}

void ButtonEx::OnPointerClick(Engine::UI::PointerEventData& e) {
    if (!Usable()) return;
    const float now = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    if (now - _lastTime <= DelayTime) {
        // Refused, but the press shrank the button: it springs back without a click instead of staying small.
        Engine::Tween::NewSequence().SetTarget(this).Append(
            Engine::DOScale(transform(), maxScale, scaleDuration));
        return;
    }
    _lastTime = now;
    // The engine button's own click handling, run after the spring-back, takes only the primary button.
    const bool primary = e.button == Engine::UI::InputButton::Left;
    Engine::Handle<ButtonEx> self(this);
    Engine::Tween::NewSequence()
        .SetTarget(this)
        .Append(Engine::DOScale(transform(), maxScale, scaleDuration))
        .AppendCallback([self, primary] {
            if (ButtonEx* b = self.Get(); b && primary) b->Press();
        });
}
