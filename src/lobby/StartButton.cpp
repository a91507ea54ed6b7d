#include "src/lobby/StartButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/StartupPanelHooks.h"
#include "src/storage/UserLogic.h"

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
    StartupPanelHooks::RunStartLevel(CurrentLevel());
}

void StartButton::OnPress() {
    StartGame();
}
