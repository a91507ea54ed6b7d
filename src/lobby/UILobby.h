#pragma once
#include "engine/core/Handle.h"
#include "src/lobby/StartButton.h"
#include "src/ui/BaseUI.h"

// The home panel: the town background under the top bar, with the start button in front.
class UILobby : public BaseUI {
public:
    static constexpr const char* Music = "bg_lobby";

    Engine::Handle<StartButton> startBtn;

    void OnAwake() override;
    void OnStart() override;
    void OnResume() override;
    void OnPause() override;
    void OnClose() override;

    void EnterScene();
    void ShowAccountValues();
    void RefreshAllTask();

    LV_FIELDS_DERIVED(UILobby, BaseUI, startBtn)
};
