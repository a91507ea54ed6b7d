#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"

// The user agreement the start scene shows until the player has agreed: agreeing records the consent
// and closes the panel, declining leaves the game, and the third button opens the agreement's page.
class UIUserAgreementPanel : public BaseUI {
public:
    Engine::Handle<Engine::UI::Button> NoButton;
    Engine::Handle<Engine::UI::Button> YesButton;
    Engine::Handle<Engine::UI::Button> ViewButton;

    void OnAwake() override;

    LV_FIELDS_DERIVED(UIUserAgreementPanel, BaseUI, NoButton, YesButton, ViewButton)

private:
    void OnNo();
    void OnYes();
    void OnView();

    bool m_answered = false;
};
