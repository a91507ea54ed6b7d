/*
 * Moves a toast upwards with a tween held in `tweener`, which lets a later call stop it.
 */
#include "src/ui/TipMessage.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(TipMessage)
LV_REGISTER_COMPONENT(UnlockTipMessage)

void TipMessage::Awake() {
    textMessage = gameObject()->GetComponentInChildren<Engine::UI::Text>(true);
}

void TipMessage::setTip(const std::string& tips) {
    if (Engine::UI::Text* text = textMessage.Get()) text->SetText(tips);
}

void TipMessage::StartAnim(std::function<void()> callback) {
    Engine::Transform* t = transform();
    // The target is relative to the present height, so a reused toast needs Reset first to rise
    // from the origin again.
    tweener = Engine::DOLocalMoveY(t, t->LocalPosition().y + 150, 1.8f, false);
    tweener.OnComplete(std::move(callback));
}

void TipMessage::Reset() {
    transform()->SetLocalPosition({0, 0, 0});
    if (tweener) tweener.Kill(false);
    tweener = {};
}

void UnlockTipMessage::StartAnim(std::function<void()> callback) {
    // Killed before the height is read: stopped at y = 30, the toast now rises to 100.
    if (tweener) tweener.Kill(false);
    Engine::Transform* t = transform();
    tweener = Engine::DOLocalMoveY(t, t->LocalPosition().y + 70, 0.8f, false);
    tweener.OnComplete(std::move(callback));
}
