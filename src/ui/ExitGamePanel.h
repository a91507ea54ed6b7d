#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"

// The exit-game dialog the back key opens when nothing else takes it: leave ends the run, cancel
// (or the back key again) closes it.
class ExitGamePanel : public BaseUI {
public:
    Engine::Handle<Engine::UI::Button> leaveButton;
    Engine::Handle<Engine::UI::Button> cancelButton;

    void OnAwake() override;

    LV_FIELDS_DERIVED(ExitGamePanel, BaseUI, leaveButton, cancelButton)

private:
    void OnLeave();
    void OnCancel() { Close(false); }
};
