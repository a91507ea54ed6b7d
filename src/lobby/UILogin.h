#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"

// The start scene's sign-in screen for a player whose stored account cannot log in directly: the
// store-platform account on Android, a guest elsewhere; once signed in it takes the player home.
class UILogin : public BaseUI {
public:
    static constexpr double EnterDelay = 0.5;

    Engine::Handle<Engine::UI::Button> LoginButton;
    Engine::Handle<Engine::UI::Button> PlayButton;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnResume() override;

    LV_FIELDS_DERIVED(UILogin, BaseUI, LoginButton, PlayButton)

private:
    void OnLogin();
    void OnPlay();
    void OnSignedIn();
    Engine::Routine EnterHome();

    // One sign-in at a time: a second press while one runs is ignored.
    bool m_signingIn = false;
    bool m_entering = false;
};
