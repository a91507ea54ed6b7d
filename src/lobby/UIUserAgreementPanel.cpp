/*
 * Turns the three buttons into calls on StartupPanelHooks. Yes and No share m_answered, so
 * whichever is pressed first decides and later presses of either do nothing. View leaves the flag
 * alone, so the page can be opened repeatedly before answering.
 */
#include "src/lobby/UIUserAgreementPanel.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/StartupPanelHooks.h"

LV_REGISTER_COMPONENT(UIUserAgreementPanel)

void UIUserAgreementPanel::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = NoButton.Get()) b->OnClick().AddListener({this, &UIUserAgreementPanel::OnNo});
    if (auto* b = YesButton.Get()) b->OnClick().AddListener({this, &UIUserAgreementPanel::OnYes});
    if (auto* b = ViewButton.Get()) b->OnClick().AddListener({this, &UIUserAgreementPanel::OnView});
}

void UIUserAgreementPanel::OnNo() {
    if (m_answered) return;
    m_answered = true;
    StartupPanelHooks::RunApplicationQuit();
}

void UIUserAgreementPanel::OnYes() {
    // A second press while the panel plays its exit must not record or close twice.
    if (m_answered) return;
    m_answered = true;
    // The consent is recorded before Close, so whatever closing sets off comes after the record.
    StartupPanelHooks::RunUserAgreePrivacy();
    Close(false);
}

void UIUserAgreementPanel::OnView() {
    StartupPanelHooks::RunOpenUrl(StartupPanelHooks::Get().PrivacyUrl);
}
