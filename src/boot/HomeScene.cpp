/*
 * Runs the home scene's entry in one pass: the start picture goes, the test panel opens and
 * play-time tracking is entered. HomeEntry::Run then gets two callbacks, one that starts a level
 * and one that opens the lobby.
 */
#include "src/boot/HomeScene.h"

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/boot/Panels.h"
#include "src/lobby/UILobby.h"
#include "src/net/TapTapLogic.h"
#include "src/rules/LevelsManager.h"
#include "src/tutorial/HomeEntry.h"
#include "src/ui/BaseUI.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(HomeScene)

void HomeScene::Start() {
    UIManager* ui = UIManager::Inst();
    if (ui && ui->StartGameImage) ui->StartGameImage->gameObject()->SetActive(false);
    if (ui) ui->ShowUI(StartupPanels::Test);
    Engine::Log::Info("Enter HomeScene!!!");
    TapTapLogic::Inst()->AntiAddictionEnterGame();
    // A player whose second tutorial step is open sees the first story and then level 1; everyone
    // else the lobby.
    HomeEntry::Run([](int level) { LevelsManager::Inst()->StartLevel(level); },
                   [] {
                       // Looks the manager up again rather than capturing ui, so the callback
                       // keeps no pointer from Start if it runs later.
                       UIManager* manager = UIManager::Inst();
                       if (!manager) return;
                       if (auto* lobby = dynamic_cast<UILobby*>(manager->ShowUI(StartupPanels::Lobby)))
                           lobby->EnterScene();
                   });
    Engine::Log::Info("Homescene ");
}
