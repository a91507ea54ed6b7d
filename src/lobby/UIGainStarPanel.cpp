/*
 * Wires two buttons found by path under the panel's root: one closes the panel, the other asks the
 * UI manager for the level start panel.
 */
#include "src/lobby/UIGainStarPanel.h"

#include <any>

#include "engine/templates/ComponentRegistry.h"
#include "src/level_ui/start/GameStartPanel.h"
#include "src/lobby/PanelParts.h"
#include "src/lobby/PanelText.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(UIGainStarPanel)

void UIGainStarPanel::OnAwake() {
    PanelText::Localise(gameObject());
    closeBtn = PanelParts::Find<Engine::UI::Button>(gameObject(), "root/Bg/CloseButton", "UIGainStarPanel");
    startBtn = PanelParts::Find<Engine::UI::Button>(gameObject(), "root/Bg/StartButton", "UIGainStarPanel");
    if (auto* b = closeBtn.Get()) b->OnClick().AddListener({this, &UIGainStarPanel::PressClose});
    if (auto* b = startBtn.Get()) b->OnClick().AddListener({this, &UIGainStarPanel::PressStart});
}

void UIGainStarPanel::PressStart() {
    // The start type travels inside std::any, so the receiver has to cast to exactly
    // GameStartType.
    if (UIManager* ui = UIManager::Inst())
        ui->ShowUI(GameStartPanel::Path, false, UIArgs{std::any(GameStartPanel::GameStartType::Start)});
}
