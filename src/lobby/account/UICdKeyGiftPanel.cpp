/*
 * Redeems gift codes typed by the player. OnRedeem_Click trims and checks the code locally,
 * switches the button off and sends the code through AccountCalls. The answer either closes this
 * panel and opens the reward panel, or shows a message that Update hides once m_messageLeft runs
 * out. Update also blanks the input's hint on first focus, and OnClose puts it back.
 */
#include "src/lobby/account/UICdKeyGiftPanel.h"

#include <any>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/UrlOpener.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/LobbyPanels.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/account/AccountCalls.h"
#include "src/lobby/account/NicknameRule.h"
#include "src/storage/MetaLogic.h"

LV_REGISTER_COMPONENT(UICdKeyGiftPanel)

bool UICdKeyGiftPanel::ValidCode(const std::string& code) {
    // size() counts bytes, which equals characters for any code that passes, because the loop
    // below accepts ASCII only.
    if (code.empty() || code.size() > MaxCodeLength) return false;
    // Lets through the visible ASCII characters, 33 to 126. Bytes of other UTF-8 characters fail
    // either way: where char is signed they are negative and meet the first test, where it is
    // unsigned they meet the second.
    for (char c : code)
        if (c <= ' ' || c >= 127) return false;
    return true;
}

void UICdKeyGiftPanel::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = closeBtn.Get()) b->OnClick().AddListener({this, &UICdKeyGiftPanel::OnClose_Click});
    if (auto* b = redeemBtn.Get()) b->OnClick().AddListener({this, &UICdKeyGiftPanel::OnRedeem_Click});
    if (auto* b = followBtn.Get()) b->OnClick().AddListener({this, &UICdKeyGiftPanel::OnOpenGroup_Click});
    if (auto* b = joinGroupBtn.Get()) b->OnClick().AddListener({this, &UICdKeyGiftPanel::OnOpenGroup_Click});
    if (auto* input = inputField.Get()) input->SetCharacterLimit(static_cast<int>(MaxCodeLength));
    // Read after Localise, so the text that OnClose restores is the localised hint.
    if (auto* p = placeholder.Get()) m_placeholderText = p->GetText();
    // Whatever the backend answers is shown as it stands, never read as markup.
    if (auto* t = redeemMessageText.Get()) t->SetSupportRichText(false);
    if (auto* box = redeemMessage.Get()) box->SetActive(false);
}

void UICdKeyGiftPanel::SetData(const UIArgs&) {
    m_placeholderCleared = false;
    if (auto* b = redeemBtn.Get()) b->SetInteractable(true);
}

void UICdKeyGiftPanel::Update() {
    auto* input = inputField.Get();
    // The flag limits this to once per showing; the hint stays blank even if the field loses focus
    // again.
    if (!m_placeholderCleared && input && input->IsFocused()) {
        m_placeholderCleared = true;
        if (auto* p = placeholder.Get()) p->SetText("");
    }
    // Zero or less means no message is running. With 0.1 s left and a frame of 0.2 s the value
    // drops to -0.1, the box is hidden, and later frames skip this block.
    if (m_messageLeft > 0) {
        m_messageLeft -= Engine::Time::DeltaTime();
        if (m_messageLeft <= 0)
            if (auto* box = redeemMessage.Get()) box->SetActive(false);
    }
}

void UICdKeyGiftPanel::OnClose() {
    if (auto* input = inputField.Get()) input->SetTextWithoutNotify("");
    if (auto* p = placeholder.Get()) p->SetText(m_placeholderText);
    m_placeholderCleared = false;
}

void UICdKeyGiftPanel::OnRedeem_Click() {
    auto* input = inputField.Get();
    auto* button = redeemBtn.Get();
    // The button's state blocks a second press while it is off. A missing button does not stop a
    // redeem, a missing input field does.
    if (!input || (button && !button->Interactable())) return;
    // ValidCode refuses spaces, so a code pasted with a blank at either end passes only because it
    // is trimmed here.
    const std::string code = NicknameRule::Trim(input->GetText());
    if (code.empty()) return;
    if (!ValidCode(code)) {
        ShowError(InvalidCodeMessage);
        return;
    }
    // Switched off before sending, so an answer that arrives inside the call can switch it on
    // again.
    if (button) button->SetInteractable(false);
    Engine::Handle<UICdKeyGiftPanel> self(this);
    AccountCalls::Redeem(code, [self](const std::string& message, const RewardLogic::Rewards& rewards) {
        UICdKeyGiftPanel* panel = self.Get();
        // Guards each use of this panel below: it must still exist and not already be closing.
        const bool drawn = panel && !panel->IsCloseing();
        if (drawn)
            if (auto* b = panel->redeemBtn.Get()) b->SetInteractable(true);
        // An empty message means success; any other text is the reason for refusal.
        if (message.empty()) {
            // The gifts are already on the player: show them even when this panel went meanwhile.
            if (drawn) panel->Close(false);
            // Adds up counts by name, so "coin" 50 and "coin" 20 would be shown as one entry of
            // 70. The map travels inside a std::any, so the receiver has to cast to exactly this
            // map type.
            std::map<std::string, int> shown;
            for (const auto& [name, count] : rewards)
                shown[name] += count;
            LobbyPanels::Open(RewardPanelPath, false, UIArgs{std::any(shown)});
            return;
        }
        if (drawn) panel->ShowError(message);
    });
}

void UICdKeyGiftPanel::ShowError(const std::string& message) {
    if (auto* t = redeemMessageText.Get()) t->SetText(message);
    if (auto* box = redeemMessage.Get()) box->SetActive(true);
    // Each message restarts the full time, so a new one is not cut short by what was left of the
    // last.
    m_messageLeft = MessageSeconds;
}

void UICdKeyGiftPanel::OnOpenGroup_Click() {
    const std::string& url = MetaLogic::Inst()->Config.qqGroupUrl;
    // Both the follow and the join button end here. An address that cannot be opened is only
    // logged, and the panel stays open.
    if (!Engine::UrlOpener::Open(url))
        Engine::Log::Warning("The community group address is not opened: " + url);
}
