#include "src/lobby/StartButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelText.h"
#include "src/level_ui/start/GameStartPanel.h"
#include "src/level_ui/start/GameTasPanel.h"
#include "src/storage/UserLogic.h"
#include "src/tables/TableBI.h"
#include "src/tables/Table.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(StartButton)

void StartButton::Awake() {
    if (!_btn) {
        if (Engine::GameObject* root = gameObject()->FindChild("root"))
            _btn = root->GetComponent<Engine::UI::Button>();
    }
    if (!_levelText) {
        if (Engine::GameObject* text = gameObject()->FindChild("root/Text"))
            _levelText = text->GetComponent<Engine::UI::Text>();
    }
    if (auto* b = _btn.Get()) b->OnClick().AddListener({this, &StartButton::OnPress});
}

int StartButton::CurrentLevel() {
    UserLogic* user = UserLogic::Inst();
    const int level = user ? user->User.Level() : 1;
    return level < 1 ? 1 : level;
}

void StartButton::RenderUI() {
    if (auto* t = _levelText.Get()) t->SetText(PanelText::Format("level_n", std::to_string(CurrentLevel())));
}

void StartButton::StartGame() {
    const int level = CurrentLevel();
    Framework::Tables::TableBI::Click_Level(level);
    UIManager* ui = UIManager::Inst();
    if (!ui) return;
    // Past the last level there is nothing to start: the panel says more levels are coming.
    if (level > Table::GameConst.levelMax()) {
        ui->ShowUI(GameTasPanel::Path);
        return;
    }
    ui->ShowUI(GameStartPanel::Path, false, UIArgs{std::any(GameStartPanel::GameStartType::Start)});
}

void StartButton::OnPress() {
    StartGame();
}
