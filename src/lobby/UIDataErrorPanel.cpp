/*
 * Fills a notice with an error code and answers its button by closing the panel and loading the
 * start scene. SetData stores the code and re-arms the button; OnButton reads that code to decide
 * whether the registration and the session are cleared first.
 */
#include "src/lobby/UIDataErrorPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelArgs.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/StartupPanelHooks.h"
#include "src/net/RegisterLogic.h"
#include "src/net/RpcSender.h"

LV_REGISTER_COMPONENT(UIDataErrorPanel)

void UIDataErrorPanel::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = Button.Get()) b->OnClick().AddListener({this, &UIDataErrorPanel::OnButton});
}

void UIDataErrorPanel::SetData(const UIArgs& args) {
    m_code = PanelArgs::Int(args, 0).value_or(0);
    m_pressed = false;
    std::string text = Message;
    // Message must keep its placeholder: without it find returns npos and replace throws
    // std::out_of_range.
    text.replace(text.find("{0}"), 3, std::to_string(m_code));
    if (auto* t = DescText.Get()) t->SetText(text);
}

void UIDataErrorPanel::OnButton() {
    if (m_pressed) return;
    m_pressed = true;
    // Both are cleared before the scene load below, so the restart begins without them.
    if (m_code == InvalidSessionCode) {
        if (RegisterLogic* reg = RegisterLogic::Inst()) reg->Clear();
        if (RpcSender* sender = RpcSender::Inst()) sender->ClearSession();
    }
    // The panel goes with the restart: the start scene begins without it.
    Close(false);
    StartupPanelHooks::RunLoadScene("StartScene");
}
