#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "src/app/D_MonoSingleton.h"
#include "src/board/design/LevelDesign.h"

// Turns a level number into a level design and starts play: finds the level's file through the
// level table, reads and checks it once per run (designs are cached by level number), and starts a
// level from a fresh copy, in the level scene.
class LevelsManager : public D_MonoSingleton<LevelsManager> {
public:
    static constexpr const char* ReleaseFolder = "Match3Submodule/Export/levels/Release";
    static constexpr const char* DesignFolder = "Match3Submodule/Export/levels/Design";

    // Where level texts come from (folder, name) → text; the asset layer unless a test installs one.
    static inline std::function<std::string(const std::string&, const std::string&)> TextSource;

    // The design the next session starts from; loads the player's current level when none is held.
    Match3::LevelDesign* currLevelDesign();
    void ClearCurrentDesign() { m_currLevelDesign.reset(); }

    // Makes the level's design current (cached, or read from its file).
    void loadLevel(int levelNumber);
    // Reads `text` as the level's design, caches it and makes it current; a refused text changes nothing.
    void loadLevel(int levelNumber, const std::string& text);
    // A number below 1 means the player's current level. True when the level was started (or the
    // switch to the level scene begun).
    bool StartLevel(int levelNumber);
    bool StartLevel(const Match3::LevelDesign& design);
    bool NextLevel();

    // One level file into a fresh design; none (with the reason in `error`) when it is refused.
    static std::unique_ptr<Match3::LevelDesign> EditorLevelDesignParse(const std::string& text,
                                                                       std::string* error = nullptr);

    int CurrentLevel() const { return m_currentLevel; }
    const std::map<int, Match3::LevelDesign>& designs() const { return m_designs; }

private:
    static std::string LevelText(const std::string& folder, const std::string& name);
    static int PlayerLevel();

    int m_currentLevel = 0;
    std::unique_ptr<Match3::LevelDesign> m_currLevelDesign;
    std::map<int, Match3::LevelDesign> m_designs;
};
