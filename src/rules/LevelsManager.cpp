/*
 * Resolves a level number to a parsed design and begins play with it. loadLevel fills two places,
 * the cache m_designs and the current design, and both hold separate clones. StartLevel checks the
 * range, loads, then either starts a session in the match scene or switches to that scene with the
 * design already selected. Load failures are logged rather than returned, so callers look at the
 * cache or the current design to learn the outcome.
 */
#include "src/rules/LevelsManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/app/GameConfig.h"
#include "src/app/SceneLoadManager.h"
#include "src/app/SceneName.h"
#include "src/assets/AssetLoaderUtils.h"
#include "src/board/design/LevelDesignReader.h"
#include "src/rules/SessionAssistant.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"

using Match3::LevelDesign;

// Gives 0 when reading the level throws; callers take anything below 1 as no known level.
int LevelsManager::PlayerLevel() {
    try {
        return UserLogic::Inst()->User.Level();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("LevelsManager: the player's level is not known: ") + e.what());
        return 0;
    }
}

std::string LevelsManager::LevelText(const std::string& folder, const std::string& name) {
    if (TextSource) return TextSource(folder, name);
    return AssetLoaderUtils::GetText(folder, name);
}

// Can still return null, when the player's level is unknown or its design could not be loaded.
LevelDesign* LevelsManager::currLevelDesign() {
    if (!m_currLevelDesign) {
        const int level = PlayerLevel();
        if (level >= 1) loadLevel(level);
    }
    return m_currLevelDesign.get();
}

std::unique_ptr<LevelDesign> LevelsManager::EditorLevelDesignParse(const std::string& text,
                                                                   std::string* error) {
    Match3::LevelDesignReadResult read =
        Match3::ReadLevelDesign(text, Match3::LevelDesignCatalog::FromTables());
    // Notes are logged for accepted designs as well; `error` is written only on refusal, so its
    // content after a success means nothing.
    for (const std::string& note : read.notes)
        Engine::Log::Error(note);
    if (!read && error) *error = read.error;
    return std::move(read.design);
}

void LevelsManager::loadLevel(int levelNumber) {
    // A cached level skips both the table and the file, so a file changed during the run is not
    // read again by this path.
    if (auto it = m_designs.find(levelNumber); it != m_designs.end()) {
        m_currLevelDesign = std::make_unique<LevelDesign>(it->second.Clone());
        return;
    }
    const auto* row = Table::LevelInfo.Get(levelNumber);
    if (!row) {
        Engine::Log::Error("LevelsManager: level " + std::to_string(levelNumber) +
                           " has no row in the level table");
        return;
    }
    // The file is named by the row's fileId, not by the level number: a level 12 whose fileId is
    // 340 loads the file ending in 340.
    const std::string name = LevelDesign::Level_prefix + std::to_string(row->fileId);
    GameConfig* config = GameConfig::TryInst();
    // Without a config the release folder is used.
    const std::string folder = config && config->UseDebugLevel ? DesignFolder : ReleaseFolder;
    const std::string text = LevelText(folder, name);
    if (text.empty()) {
        Engine::Log::Error("未找到关卡文件，" + std::to_string(levelNumber) + ":" + name);
        return;
    }
    loadLevel(levelNumber, text);
}

void LevelsManager::loadLevel(int levelNumber, const std::string& text) {
    if (text.empty()) return;
    std::string error;
    std::unique_ptr<LevelDesign> design = EditorLevelDesignParse(text, &error);
    if (!design) {
        // A refused file leaves the cache and the current design as they were.
        Engine::Log::Error(Match3::LevelDesignErrorLine(levelNumber, error));
        return;
    }
    // Set before cloning, so the cached copy carries the number that StartLevel later reads from
    // it.
    design->number = levelNumber;
    m_designs.insert_or_assign(levelNumber, design->Clone());
    m_currLevelDesign = std::move(design);
}

bool LevelsManager::StartLevel(int levelNumber) {
    int level = levelNumber < 1 ? PlayerLevel() : levelNumber;
    const int levelMax = Table::GameConst.levelMax();
    if (level < 1 || level > levelMax) {
        Engine::Log::Error("No Design");
        Engine::Log::Error("LevelsManager: level " + std::to_string(level) + " is outside 1.." +
                           std::to_string(levelMax));
        return false;
    }
    Engine::Log::Info("Enter_Level " + std::to_string(level));
    loadLevel(level);
    // The cache tells whether loading worked. The current design cannot, since after a failed load
    // it still holds the previous level.
    auto it = m_designs.find(level);
    if (it == m_designs.end()) {
        Engine::Log::Error("No Design");
        return false;
    }
    m_currentLevel = level;
    return StartLevel(it->second);
}

bool LevelsManager::StartLevel(const LevelDesign& design) {
    // The cached design is never played: each start plays a fresh copy.
    m_currLevelDesign = std::make_unique<LevelDesign>(design.Clone());
    // `selected` only borrows the design, which this manager owns. It is set before the scene
    // switch so that the design is in place when the level scene comes up.
    LevelDesign::selected = m_currLevelDesign.get();
    m_currentLevel = design.number;
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    if (!active || active->Name() != SceneName::MatchScene) {
        SceneLoadManager* loader = SceneLoadManager::Inst();
        if (!loader) {
            Engine::Log::Error("LevelsManager: no scene loader to reach the level scene");
            return false;
        }
        // True here means that the switch was asked for; no session has been started yet.
        loader->LoadScene(SceneName::MatchScene);
        return true;
    }
    Engine::Log::Info("LevelsManager: level " + std::to_string(design.number) + " starts");
    if (Match3::SessionAssistant* assistant = Match3::SessionAssistant::main())
        return assistant->StartSession(*m_currLevelDesign);
    Engine::Log::Error("LevelsManager: the level scene holds no session assistant");
    return false;
}

bool LevelsManager::NextLevel() {
    // The next level is the player's stored level, not the current one plus 1, so the progress of
    // a won level must be stored before this call.
    const int level = PlayerLevel();
    loadLevel(level);
    return StartLevel(level);
}
