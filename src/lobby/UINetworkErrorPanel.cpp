/*
 * Drives the retry button of the network-error notice, which either reloads the start scene or has
 * RpcSender resend. m_retrying blocks further presses until SetData runs again.
 */
#include "src/lobby/UINetworkErrorPanel.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelArgs.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/StartupPanelHooks.h"
#include "src/net/RpcSender.h"

LV_REGISTER_COMPONENT(UINetworkErrorPanel)

void UINetworkErrorPanel::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = Button.Get()) b->OnClick().AddListener({this, &UINetworkErrorPanel::OnButton});
}

void UINetworkErrorPanel::SetData(const UIArgs& args) {
    isReg = PanelArgs::Bool(args, 0).value_or(false);
    // Opened again by the failure of the retry it started: the button works again.
    m_retrying = false;
}

void UINetworkErrorPanel::OnButton() {
    if (m_retrying) return;
    if (isReg) {
        m_retrying = true;
        Close(false);
        StartupPanelHooks::RunLoadScene("StartScene");
        return;
    }
    RpcSender* sender = RpcSender::Inst();
    // Leaves before the flag is set, so without a sender the button can still be pressed later.
    if (!sender) return;
    m_retrying = true;
    Engine::Handle<UINetworkErrorPanel> self(this);
    sender->RetryRequests([self] {
        if (UINetworkErrorPanel* panel = self.Get()) panel->OnRetryDone();
    });
}

void UINetworkErrorPanel::OnRetryDone() {
    // A new failure may reopen the panel while the retry runs, and SetData then clears the flag;
    // the old exchange's end must not close that notice.
    if (!m_retrying) return;
    Close(false);
}
