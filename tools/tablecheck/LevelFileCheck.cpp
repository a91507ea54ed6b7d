#include "TableCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/io/Files.h"
#include "LevelValueCheck.h"
#include "PiecePlacementCheck.h"
#include "src/board/design/LevelDesignReader.h"
#include "src/board/design/StartingBoardRules.h"

namespace Tools {

// The shipped level files are checked as the game reads them; a file no level row names yet is
// checked all the same, since the next level added to the table will name it.
void TableCheck::CheckLevelFiles() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(m_root) / "bundles" / "Match3Submodule/Export/levels/Release";
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    const Match3::LevelDesignCatalog catalog = Match3::LevelDesignCatalog::FromTables();
    const std::set<int> bigPieces = Match3::BigSizedElements();
    const std::string bundles = (fs::path(m_root) / "bundles").string();
    std::map<std::string, std::optional<int>, std::less<>> visuals;
    auto layerVisuals = [&](std::string_view templateName) -> std::optional<int> {
        auto found = visuals.find(templateName);
        if (found == visuals.end())
            found = visuals.emplace(std::string(templateName), TemplateLayerVisuals(bundles, templateName)).first;
        return found->second;
    };
    for (const fs::path& file : files) {
        const std::string name = file.stem().string();
        if (name.rfind(Match3::LevelDesign::Level_prefix, 0) != 0) {
            Fail(name, "is not named " + Match3::LevelDesign::Level_prefix + "<fileId>");
            continue;
        }
        std::string readError;
        auto text = Engine::Files::ReadText(file, &readError);
        if (!text) {
            Fail(name, "does not read: " + readError);
            continue;
        }
        Match3::LevelDesignReadResult read = Match3::ReadLevelDesign(*text, catalog);
        if (!read) {
            Fail(name, read.error);
            continue;
        }
        for (const std::string& note : read.notes)
            Fail(name, note);
        for (const std::string& problem :
             Match3::CheckStartingBoard(Engine::ParseJson(*text).Value, *read.design, bigPieces))
            Fail(name, problem);
        for (const std::string& problem : CheckLevelValues(*read.design, layerVisuals))
            Fail(name, problem);
        for (const std::string& problem : CheckPiecePlacement(*read.design, bigPieces))
            Fail(name, problem);
        if (name != read.design->ToString())
            Fail(name, "holds the design of " + read.design->ToString() + " (its \"ID\")");
    }
}

} // namespace Tools
