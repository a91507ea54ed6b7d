#include "src/boot/HomeScene.h"

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/boot/MetaServices.h"
#include "src/boot/Panels.h"
#include "src/net/TapTapLogic.h"
#include "src/rules/LevelsManager.h"
#include "src/ui/BaseUI.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(HomeScene)

void HomeScene::Start() {
    UIManager* ui = UIManager::Inst();
    if (ui && ui->StartGameImage) ui->StartGameImage->gameObject()->SetActive(false);
    if (ui) ui->ShowUI(StartupPanels::Test);
    Engine::Log::Info("Enter HomeScene!!!");
    TapTapLogic::Inst()->AntiAddictionEnterGame();

    const MetaServices& meta = MetaServices::Current();
    if (!meta.tutorialNotCompleted) {
        Engine::Log::Error("HomeScene: the tutorial steps are not available");
    } else if (meta.tutorialNotCompleted(FirstStoryStep)) {
        if (!meta.startStory || !meta.tutorialStoryId) {
            Engine::Log::Error("HomeScene: the story mediator is not available");
        } else {
            meta.startStory(meta.tutorialStoryId(FirstStoryStep), [] {
                const MetaServices& services = MetaServices::Current();
                if (services.completeTutorialStep) services.completeTutorialStep(FirstStoryStep);
                LevelsManager::Inst()->StartLevel(1);
            });
        }
    } else if (ui) {
        BaseUI* lobby = ui->ShowUI(StartupPanels::Lobby);
        if (lobby && meta.lobbyEnterScene) meta.lobbyEnterScene(lobby);
    }
    Engine::Log::Info("Homescene ");
}
