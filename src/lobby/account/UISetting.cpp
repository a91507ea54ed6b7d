/*
 * Shows the current settings and leads on to the nickname and gift-code panels. The switches write
 * straight to SoundPlay and then call Refresh, which reads every shown value anew, so the panel
 * keeps no copy of the settings. Awake, resume and each SetData end in the same Refresh.
 */
#include "src/lobby/account/UISetting.h"

#include <string>

#include "engine/templates/ComponentRegistry.h"
#include "src/app/DeviceHelper.h"
#include "src/lobby/LobbyPanels.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/account/UICdKeyGiftPanel.h"
#include "src/lobby/account/UIChangeNamePanel.h"
#include "src/net/AppLogic.h"
#include "src/storage/UserLogic.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(UISetting)

void UISetting::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = closeBtn.Get()) b->OnClick().AddListener({this, &UISetting::OnClose_Click});
    if (auto* b = musicBtn.Get()) b->OnClick().AddListener({this, &UISetting::OnMusic_Click});
    if (auto* b = soundBtn.Get()) b->OnClick().AddListener({this, &UISetting::OnSound_Click});
    if (auto* b = changeNameBtn.Get()) b->OnClick().AddListener({this, &UISetting::OnChangeName_Click});
    if (auto* b = redeemBtn.Get()) b->OnClick().AddListener({this, &UISetting::OnRedeem_Click});
    Refresh();
}

// A name panel opened from here leaves this one open, so the texts and switches are read again on
// return.
void UISetting::OnResume() {
    Refresh();
}

// Safe to repeat at any moment: it only sets texts and pictures from their sources and adds no
// listeners.
void UISetting::Refresh() {
    if (auto* t = titleText.Get()) t->SetText(PanelText::Get("setting"));
    if (auto* t = playIdLabel.Get()) t->SetText(PanelText::Get("uid"));
    if (auto* t = versionLabel.Get()) t->SetText(PanelText::Get("ver"));
    if (auto* t = changeNameText.Get()) t->SetText(PanelText::Get("change_name"));
    if (auto* t = playIdText.Get()) t->SetText(std::to_string(UserLogic::Inst()->User.Uid()));
    if (auto* t = versionText.Get()) t->SetText(Framework::DeviceHelper::GetAppVersion());
    // These objects mark the off state, hence the negation: with music on, the mark is hidden.
    if (auto* off = musicOff.Get()) off->SetActive(!SoundPlay::isMusicOpen());
    if (auto* off = soundOff.Get()) off->SetActive(!SoundPlay::isSoundOpen());
}

void UISetting::SetData(const UIArgs&) {
    const bool review = AppLogic::Inst()->IsAppleCommit();
    // The button is switched both ways, so a panel shown again follows the flag as it stands then.
    if (auto* b = redeemBtn.Get()) b->gameObject()->SetActive(!review);
    Refresh();
}

void UISetting::OnMusic_Click() {
    SoundPlay::SetIsMusicOpen(!SoundPlay::isMusicOpen());
    Refresh();
}

void UISetting::OnSound_Click() {
    SoundPlay::SetIsSoundOpen(!SoundPlay::isSoundOpen());
    Refresh();
}

void UISetting::OnChangeName_Click() {
    // The true is the canClose argument: a player who came from the settings may leave without
    // choosing a name.
    LobbyPanels::Open(UIChangeNamePanel::Path, false, UIArgs{true});
}

void UISetting::OnRedeem_Click() {
    // This panel closes first, unlike for the name panel; after Close only static names are used,
    // none of the panel's fields.
    Close(false);
    LobbyPanels::Open(UICdKeyGiftPanel::Path, false);
}

void UISetting::OnLanguageSelect() {
    LobbyPanels::Open(LanguagePanelPath, false);
}
