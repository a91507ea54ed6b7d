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

    void Awake() override;
    // Level text = the player's level, at least 1.
    void RenderUI();
    static int CurrentLevel();
    static void StartGame();

    LV_FIELDS(StartButton, _btn, _levelText)

private:
    void OnPress();
};
