#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/board/design/LevelDesign.h"
#include "src/board/editor/LevelItem.h"

namespace Match3 {

// The level designers' view of the design folder on disk: scans it, turns files into designs and
// designs into file entries, and keeps the world sub-folders. An authoring tool only; the game reads
// its levels through the levels manager.
class WorldLoader {
public:
    static inline const std::string ParentPath = LevelDesign::DesignFolder;
    static inline const std::string World_prefix = "World_";
    static inline const std::string json_subfix = ".json";
    static constexpr int Level_count_in_world = 50;

    static inline std::map<int, LevelItem> allLevelFileInfos;
    static inline std::vector<LevelItem> fileInfolist;

    // The authoring data folder every path is relative to (the working folder unless set).
    static inline std::filesystem::path dataFolder = ".";
    static std::filesystem::path DesignFolder() { return dataFolder / ParentPath; }

    // Scans the design folder; a file whose id is not a number, or a second file of one id, is
    // named in an error line and left out.
    static std::vector<LevelItem> getAllLevelFileInfo();
    // Appends the level files of `path`, then each sub-folder followed by its own entries.
    static void GetLevelFile(std::vector<LevelItem>& list, const std::filesystem::path& path, bool isroot);
    static std::string getName(const std::string& filepath);
    static std::string getIdFromName(const std::string& name);
    // A folder entry gives a default design; a file that does not read gives none.
    static std::unique_ptr<LevelDesign> fromLevelFile(LevelItem& item);
    static LevelItem fromLevelDesign(const LevelDesign& design);
    static std::vector<std::unique_ptr<LevelDesign>> getAllLevelDesigns();
    static std::vector<std::string> GameWorlds();
    static std::vector<std::string> LevelsInWorld(const std::string& world);
    static bool CreateLevel(const std::string& world, const std::string& level, const std::string& text);
    static std::optional<std::string> GetWorldLevel(const std::string& world, const std::string& level);
    static int CreateWorld();

    // One level file's text into a design; none (with an error line) when it is refused.
    static std::unique_ptr<LevelDesign> ParseDesign(const std::string& text, const std::string& origin);
};

} // namespace Match3
