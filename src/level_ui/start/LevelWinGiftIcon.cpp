/*
 * Prepares two overlapping roles for a streak change: one image shows the old value while the
 * other holds the new one, hidden, for the animator state to reveal. Play chooses the images and
 * the state from the direction of the change, and PlayedState reports that choice. Equal values
 * need no animation and leave one image showing.
 */
#include "src/level_ui/start/LevelWinGiftIcon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(LevelWinGiftIcon)

namespace {
// A sprite that fails to load leaves the image's current one in place, but the visibility is still
// applied.
void Show(Engine::UI::Image* image, int value, bool shown) {
    if (!image) return;
    if (auto sprite = UIRes::Load<Engine::Sprite>(LevelWinGiftIcon::SpritePath(value))) image->SetSprite(std::move(sprite));
    image->gameObject()->SetActive(shown);
}
} // namespace

std::string LevelWinGiftIcon::SpritePath(int value) {
    return SpriteStem + std::to_string(std::clamp(value, 0, 3));
}

void LevelWinGiftIcon::Play(int fromValue, int toValue) {
    fromValue = std::clamp(fromValue, 0, 3);
    toValue = std::clamp(toValue, 0, 3);
    if (fromValue == toValue) {
        m_played.clear();
        if (Engine::UI::Image* icon0 = _icon0.Get()) icon0->gameObject()->SetActive(false);
        Show(_icon1.Get(), toValue, true);
        return;
    }
    const bool gain = fromValue < toValue;
    // The icon the state reveals starts hidden; the other shows what the streak was.
    Show(_icon0.Get(), gain ? fromValue : toValue, gain);
    // _icon0 takes the lower value and _icon1 the higher, whichever way the streak goes. From 1 to
    // 2, _icon0 shows 1 and _icon1 waits with 2; from 2 to 1, _icon1 shows 2 and _icon0 waits with
    // 1.
    Show(_icon1.Get(), gain ? toValue : fromValue, !gain);
    m_played = gain ? WinState : LoseState;
    Engine::Animator* animator = _animator.Get() ? _animator.Get() : GetComponent<Engine::Animator>();
    if (animator) animator->Play(m_played, -1, 0.f);
}
