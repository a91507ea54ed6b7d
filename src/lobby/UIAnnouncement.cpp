/*
 * Shows an announcement whose main button either acknowledges it or opens a link. OnAwake hooks
 * the buttons once, and SetData fills in each showing from the arguments by position; the stored
 * link then decides what OnComplete does.
 */
#include "src/lobby/UIAnnouncement.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelArgs.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/StartupPanelHooks.h"

LV_REGISTER_COMPONENT(UIAnnouncement)

void UIAnnouncement::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = buttonComplete.Get()) b->OnClick().AddListener({this, &UIAnnouncement::OnComplete});
    if (auto* b = btnClose.Get()) b->OnClick().AddListener({this, &UIAnnouncement::OnCloseButton});
}

void UIAnnouncement::SetData(const UIArgs& args) {
    // Cleared for each showing, or a flag left from an earlier acknowledgement would still read as
    // closed.
    isClosed = false;
    if (auto* t = content.Get()) t->SetText(PanelArgs::String(args, 1).value_or(""));
    m_url = PanelArgs::String(args, 2).value_or("");
    // Without this argument the close button stays hidden.
    const bool closable = PanelArgs::Bool(args, 3).value_or(false);
    if (auto* b = btnClose.Get()) b->gameObject()->SetActive(closable);
    if (auto* l = buttonLabel.Get()) l->SetText(m_url.empty() ? AcknowledgeLabel : UpdateLabel);
}

void UIAnnouncement::OnComplete() {
    if (m_url.empty()) {
        // The update check reads the flag; it need not wait for the exit animation.
        isClosed = true;
        Close(false);
        return;
    }
    // The panel stays open and isClosed stays false, so opening the link does not count as
    // acknowledging.
    StartupPanelHooks::RunOpenUrl(m_url);
}
