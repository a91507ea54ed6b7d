#include "src/lobby/UILobby.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelText.h"
#include "src/storage/UserLogic.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/TopBarItem.h"
#include "src/ui/TopBarManager.h"

LV_REGISTER_COMPONENT(UILobby)

void UILobby::OnAwake() {
    Engine::Log::Info("UILobby OnAwake");
    PanelText::Localise(gameObject());
    if (!startBtn) {
        if (Engine::GameObject* go = gameObject()->FindChild("StartButton"))
            startBtn = go->GetComponent<StartButton>();
    }
}

void UILobby::OnStart() {
    Engine::Log::Info("UILobby OnStart");
}

void UILobby::OnResume() {
    if (auto* b = startBtn.Get()) b->RenderUI();
    ShowAccountValues();
    SoundPlay::PlayMusic(Music, true);
}

void UILobby::OnPause() {
    Engine::Log::Info("UILobby OnPause");
}

void UILobby::OnClose() {
    Engine::Log::Info("UILobby OnClose");
}

// Until the top bar's own items follow the account, home shows the values of the last start-up reply.
void UILobby::ShowAccountValues() {
    TopBarManager* bar = TopBarManager::Inst();
    UserLogic* user = UserLogic::Inst();
    if (!bar || !user) return;
    const std::pair<TopBarType, int> values[] = {{TopBarType::Coin, user->User.Coins()},
                                                 {TopBarType::Energy, user->User.Energy()},
                                                 {TopBarType::Star, user->User.Stars()}};
    for (const auto& [type, value] : values)
        if (TopBarItem* item = bar->GetItem(type)) item->setNum(value);
}

void UILobby::EnterScene() {
    RefreshAllTask();
}

void UILobby::RefreshAllTask() {
    Engine::Log::Info("UILobby RefreshTask");
}
