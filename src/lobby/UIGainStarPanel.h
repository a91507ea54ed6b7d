#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"

// Shown when the player lacks stars: closes, or opens a fresh level start over itself (it stays open
// underneath).
class UIGainStarPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/Panel/UIGainStarPanel";

    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Button> startBtn;

    void OnAwake() override;
    void PressStart();

private:
    void PressClose() { Close(false); }
};
