/*
 * Lets the player type a nickname and stores it once it passes NicknameRule. SetData starts each
 * showing afresh, then Update polls the field every frame to clear the placeholder and switch the
 * save button. Saving writes the name to the local user, sends it and closes the panel. Closing
 * goes through one check, for the button and for escape alike.
 */
#include "src/lobby/account/UIChangeNamePanel.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/app/TimeSheduler.h"
#include "src/lobby/PanelArgs.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/account/AccountCalls.h"
#include "src/lobby/account/NicknameRule.h"
#include "src/storage/UserLogic.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(UIChangeNamePanel)

void UIChangeNamePanel::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* t = titleText.Get()) t->SetText(PanelText::Get("change_name"));
    if (auto* b = closeBtn.Get()) b->OnClick().AddListener({this, &UIChangeNamePanel::OnClose_Click});
    if (auto* b = saveBtn.Get()) b->OnClick().AddListener({this, &UIChangeNamePanel::OnSave_Click});
    if (auto* input = inputField.Get()) input->SetCharacterLimit(static_cast<int>(NicknameRule::MaxLength));
}

void UIChangeNamePanel::SetData(const UIArgs& args) {
    // A missing argument counts as false, so an opener that wants a nameless player to be able to
    // leave must pass true, as the settings panel does.
    m_canClose = PanelArgs::Bool(args, 0).value_or(false);
    m_placeholderCleared = false;
    m_saved = false;
    if (auto* input = inputField.Get()) input->SetTextWithoutNotify("");
    const std::string& name = UserLogic::Inst()->User.NickName();
    if (auto* p = placeholder.Get()) p->SetText(name.empty() ? EmptyPlaceholder : name);
    RefreshSave();
}

void UIChangeNamePanel::Update() {
    auto* input = inputField.Get();
    // The placeholder is emptied once per showing, at the first focus; the flag keeps it empty
    // when the focus is lost later.
    if (!m_placeholderCleared && input && input->IsFocused()) {
        m_placeholderCleared = true;
        if (auto* p = placeholder.Get()) p->SetText("");
    }
    RefreshSave();
}

void UIChangeNamePanel::RefreshSave() {
    auto* input = inputField.Get();
    if (auto* b = saveBtn.Get())
        b->SetInteractable(!m_saved && input && NicknameRule::Valid(input->GetText()));
}

void UIChangeNamePanel::OnSave_Click() {
    auto* input = inputField.Get();
    // The rule is checked again here because the button state is only as fresh as the last Update.
    if (m_saved || !input || !NicknameRule::Valid(input->GetText())) return;
    m_saved = true;
    // The trimmed text is copied out before Close, so nothing below reads the input field again.
    const std::string name = NicknameRule::Trim(input->GetText());
    UserLogic::Inst()->User.NickName(name);
    AccountCalls::ChangeNickname(name);
    Close(false);
    // The message belongs to the panel manager, so it still shows after this panel is gone.
    if (UIManager* ui = UIManager::Inst())
        TimeSheduler::Schedule(ui, SuccessDelay, [] {
            if (UIManager* manager = UIManager::Inst())
                manager->ShowMessage(PanelText::Get("change_success"));
        });
}

void UIChangeNamePanel::OnClose_Click() {
    if (NicknameRule::CanClose(UserLogic::Inst()->User.NickName(), m_canClose)) {
        Close(false);
        return;
    }
    if (UIManager* ui = UIManager::Inst()) ui->ShowMessage(NeedNameMessage);
}
