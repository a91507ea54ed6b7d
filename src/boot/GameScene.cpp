/*
 * Runs the level scene's entry in one pass: the music starts, the start picture is switched off if
 * a UIManager still holds one, and the current level number is logged.
 */
#include "src/boot/GameScene.h"

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/rules/LevelsManager.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(GameScene)

void GameScene::Start() {
    Engine::Log::Info("Enter GameScene!!!");
    SoundPlay::PlayMusic("bg_game", true, false);
    if (UIManager* ui = UIManager::Inst(); ui && ui->StartGameImage)
        ui->StartGameImage->gameObject()->SetActive(false);
    const int level = LevelsManager::Inst()->CurrentLevel();
    Engine::Log::Info("Game scene for level " + std::to_string(level));
}
