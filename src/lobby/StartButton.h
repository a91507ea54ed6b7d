#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The lobby's big play button: shows the player's level and opens the level start panel for it.
class StartButton : public Engine::Component {
public:
    Engine::Handle<Engine::UI::Button> _btn;
    Engine::Handle<Engine::UI::Text> _levelText;
    Engine::Handle<Engine::UI::Text> _buffText;
    Engine::Handle<Engine::GameObject> _buffTrans;
    Engine::Handle<Engine::GameObject> _buttonLightImage;
    Engine::Handle<Engine::GameObject> _rewardFx;
    Engine::Handle<Engine::GameObject> _showFx;

    void Awake() override;
    // Level text = the player's level, at least 1; the buff is shown while "BuffReward" has time left.
    void RenderUI();
    // Shows the buff's time over the button; when collecting, with both effects and the light's clip.
    void ShowBuff(bool collecting);
    void HideBuff();
    void ShowBuffReward() { ShowBuff(true); }
    bool HasBuffReward() const { return _hasBuffReward; }
    void Update() override;
    static int CurrentLevel();
    static void StartGame();

    LV_FIELDS(StartButton, _btn, _levelText)

private:
    void OnPress();
    static int64_t BuffSecondsLeft();
    bool _hasBuffReward = false;
};
