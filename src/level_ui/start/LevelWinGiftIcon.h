#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"

// The picture of the win-streak gift: one icon per streak (0 to 3). A change of streak shows the old
// icon and lets the animator's state reveal the new one ("LevelWinGiftIcon_Win" on a gain,
// "LevelWinGiftIcon_Lose" on a loss).
class LevelWinGiftIcon : public Engine::Component {
public:
    static constexpr const char* SpriteStem = "Texture/GameIcon/LevelWinGiftIcon/reward_icon";
    static constexpr const char* WinState = "LevelWinGiftIcon_Win";
    static constexpr const char* LoseState = "LevelWinGiftIcon_Lose";

    Engine::Handle<Engine::UI::Image> _icon0;
    Engine::Handle<Engine::UI::Image> _icon1;
    Engine::Handle<Engine::Animator> _animator;

    // Values outside 0..3 are held to it.
    void Play(int fromValue, int toValue);

    // The sprite path of a streak value (held to 0..3).
    static std::string SpritePath(int value);
    // The state last played ("" when the values were equal).
    const std::string& PlayedState() const { return m_played; }

    LV_FIELDS(LevelWinGiftIcon, _icon0, _icon1, _animator)

private:
    std::string m_played;
};
