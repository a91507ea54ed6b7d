#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/lobby/GrandTaskBar.h"
#include "src/storage/GrandTaskBo.h"
#include "src/ui/BaseUI.h"

// Shown once when the grand task unlocks: its bar as it stands, the time it has left (refreshed once a
// second) and a button that starts a level.
class UIGrandTaskStartPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/UILobby/UIGrandTaskStartPanel";

    Engine::Handle<Engine::UI::Button> _startButton;
    Engine::Handle<Engine::UI::Button> _closeButton;
    Engine::Handle<Engine::UI::Text> _timeText;
    // Seconds since the time text was last refreshed.
    float _interval = 0;
    GrandTaskBo* _grandTask = nullptr;
    Engine::Handle<GrandTaskBar> _taskBar;

    void OnAwake() override;
    void OnResume() override;
    void FixedUpdate() override;

    // How many times the time text has been written (it changes once a second, not every frame).
    int Refreshes() const { return _refreshes; }

    LV_FIELDS_DERIVED(UIGrandTaskStartPanel, BaseUI, _startButton, _closeButton, _timeText)

private:
    void RenderTime();
    void OnStartButton();
    void OnCloseButton() { Close(false); }

    bool _started = false;
    int _refreshes = 0;
};
