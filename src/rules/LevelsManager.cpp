#include "src/rules/LevelsManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/app/SceneLoadManager.h"
#include "src/app/SceneName.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"

bool LevelsManager::StartLevel(int levelNumber) {
    int level = levelNumber;
    if (level < 1) {
        try {
            level = UserLogic::Inst()->User.Level();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("LevelsManager: the player's level is not known: ") + e.what());
            return false;
        }
    }
    const int levelMax = Table::GameConst.levelMax();
    if (level < 1 || level > levelMax) {
        Engine::Log::Error("No Design");
        Engine::Log::Error("LevelsManager: level " + std::to_string(level) + " is outside 1.." +
                           std::to_string(levelMax));
        return false;
    }
    m_currentLevel = level;
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    if (!active || active->Name() != SceneName::MatchScene) {
        SceneLoadManager* loader = SceneLoadManager::Inst();
        if (!loader) {
            Engine::Log::Error("LevelsManager: no scene loader to reach the level scene");
            return false;
        }
        loader->LoadScene(SceneName::MatchScene);
    } else {
        Engine::Log::Info("LevelsManager: level " + std::to_string(level) + " starts");
    }
    return true;
}
