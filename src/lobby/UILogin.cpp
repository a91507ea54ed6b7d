/*
 * Shows one sign-in button according to the platform, runs the matching start-up hook and, when
 * that calls back, plays a sound and goes to the home scene. Both buttons share m_signingIn, which
 * blocks a second press while a sign-in runs. Once m_entering is set, neither a repeated report
 * nor a resume opens the way for another sign-in.
 */
#include "src/lobby/UILogin.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/HomeSceneEntry.h"
#include "src/lobby/PanelPlatform.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/StartupPanelHooks.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(UILogin)

void UILogin::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = LoginButton.Get()) b->OnClick().AddListener({this, &UILogin::OnLogin});
    if (auto* b = PlayButton.Get()) b->OnClick().AddListener({this, &UILogin::OnPlay});
}

void UILogin::SetData(const UIArgs&) {
    const bool android = PanelPlatform::Current() == PanelPlatform::Kind::Android;
    if (auto* b = LoginButton.Get()) b->gameObject()->SetActive(android);
    if (auto* b = PlayButton.Get()) b->gameObject()->SetActive(!android);
}

void UILogin::OnResume() {
    // Back on top after a panel over it (a failed sign-in's error panel, say): the buttons work again.
    if (!m_entering) m_signingIn = false;
}

void UILogin::OnLogin() {
    if (m_signingIn) return;
    m_signingIn = true;
    // The sign-in may outlast the panel, so the callback holds a handle and does nothing once the
    // panel is gone.
    Engine::Handle<UILogin> self(this);
    StartupPanelHooks::RunStartLoginTapTap([self] {
        if (UILogin* panel = self.Get()) panel->OnSignedIn();
    });
}

void UILogin::OnPlay() {
    if (m_signingIn) return;
    m_signingIn = true;
    Engine::Handle<UILogin> self(this);
    StartupPanelHooks::RunStartGuestLogin([self] {
        if (UILogin* panel = self.Get()) panel->OnSignedIn();
    });
}

void UILogin::OnSignedIn() {
    // The sign-in may report twice (a retried exchange); the home scene is entered once.
    if (m_entering) return;
    m_entering = true;
    StartCoroutine(EnterHome());
}

Engine::Routine UILogin::EnterHome() {
    SoundPlay::PlaySFX(HomeSceneEntry::Sound);
    // Loading starts only after this half second, so the sound begins before the scene change.
    co_await Engine::WaitForSeconds(EnterDelay);
    co_await HomeSceneEntry::LoadAndClose(this);
}
