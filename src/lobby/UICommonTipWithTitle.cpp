/*
 * Shows a message with one button and runs the caller's optional action once after the press.
 */
#include "src/lobby/UICommonTipWithTitle.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelArgs.h"
#include "src/lobby/PanelText.h"
#include "src/tables/Table.h"

LV_REGISTER_COMPONENT(UICommonTipWithTitle)

void UICommonTipWithTitle::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = Button.Get()) b->OnClick().AddListener({this, &UICommonTipWithTitle::OnButton});
}

std::string UICommonTipWithTitle::TextOf(const std::string& idOrText) {
    // Empty text and strings that the Language table does not know bypass PanelText::Get.
    if (idOrText.empty() || !::Table::Language.Get(idOrText)) return idOrText;
    return PanelText::Get(idOrText);
}

void UICommonTipWithTitle::SetData(const UIArgs& args) {
    if (auto* t = DescText.Get()) t->SetText(TextOf(PanelArgs::String(args, 0).value_or("")));
    if (auto* t = ButtonText.Get()) t->SetText(TextOf(PanelArgs::String(args, 1).value_or("")));
    // Cleared first, so an action from an earlier opening cannot run for this one.
    m_action = nullptr;
    if (args.size() > 2)
        if (const auto* action = std::any_cast<std::function<void()>>(&args[2])) m_action = *action;
}

void UICommonTipWithTitle::OnButton() {
    // Moved out before Close, so the action still runs if closing changes m_action, and a second
    // press finds none.
    std::function<void()> action = std::move(m_action);
    m_action = nullptr;
    Close(false);
    if (action) action();
}
