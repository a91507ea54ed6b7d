/*
 * Checks the level design files on disk and the board cells that tutorial rows point at, reporting
 * problems through Fail. One method walks the release folder and puts each file through a chain of
 * checks, from its name to the design's own id; the other goes from tutorial rows to a level, then
 * its file, then the slots of that design. Both read designs with a catalog built from the tables,
 * and both return without a failure when the release folder is absent.
 */
#include "TableCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "LevelValueCheck.h"
#include "PiecePlacementCheck.h"
#include "engine/io/Files.h"
#include "src/board/design/LevelDesignReader.h"
#include "src/board/design/StartingBoardRules.h"
#include "src/tables/Table.h"
#include "src/tables/TutorialTables.h"

namespace Tools {

// The shipped level files are checked as the game reads them; a file no level row names yet is
// checked all the same, since the next level added to the table will name it.
void TableCheck::CheckLevelFiles() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(m_root) / "bundles" / "Match3Submodule/Export/levels/Release";
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    std::vector<fs::path> files;
    // Takes only regular files directly in this folder; subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no guaranteed order, so sorting keeps the order of reported problems
    // the same between machines.
    std::sort(files.begin(), files.end());
    const Match3::LevelDesignCatalog catalog = Match3::LevelDesignCatalog::FromTables();
    const std::set<int> bigPieces = Match3::BigSizedElements();
    const std::string bundles = (fs::path(m_root) / "bundles").string();
    // Caches one answer per template across all files. An empty optional is stored too, so a
    // template without a count is not looked up again. std::less<> lets find take a string_view
    // without building a string.
    std::map<std::string, std::optional<int>, std::less<>> visuals;
    auto layerVisuals = [&](std::string_view templateName) -> std::optional<int> {
        auto found = visuals.find(templateName);
        if (found == visuals.end())
            found =
                visuals.emplace(std::string(templateName), TemplateLayerVisuals(bundles, templateName)).first;
        return found->second;
    };
    for (const fs::path& file : files) {
        const std::string name = file.stem().string();
        // rfind with position 0 can match only at the start, so this is a prefix test. A file that
        // fails here, cannot be read or cannot be parsed skips the remaining checks, which need
        // its design.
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
        // Notes come with a design that did read; they count as failures but do not stop the later
        // checks.
        for (const std::string& note : read.notes)
            Fail(name, note);
        // The text is parsed again because this check takes the raw JSON beside the finished
        // design.
        for (const std::string& problem :
             Match3::CheckStartingBoard(Engine::ParseJson(*text).Value, *read.design, bigPieces))
            Fail(name, problem);
        for (const std::string& problem : CheckLevelValues(*read.design, layerVisuals))
            Fail(name, problem);
        for (const std::string& problem : CheckPiecePlacement(*read.design, bigPieces))
            Fail(name, problem);
        // Catches a file whose name and inner id disagree, such as a copy saved under a new name
        // with its old id.
        if (name != read.design->ToString())
            Fail(name, "holds the design of " + read.design->ToString() + " (its \"ID\")");
    }
}

// Groups the guide rows by level, puts them in step order, then checks that their cells are slots
// and that steps needing a tap open a cell.
void TableCheck::CheckTutorialCells() {
    namespace fs = std::filesystem;
    using Framework::Tables::TableLevelInfo;
    using Framework::Tables::TableLevelTutorial;
    if (!Loaded("LevelTutorial") || !Loaded("LevelInfo")) return;
    // A copy of the tables alone (no level files) has nothing to check the cells against.
    std::error_code error;
    if (!fs::is_directory(fs::path(m_root) / "bundles" / "Match3Submodule/Export/levels/Release", error))
        return;
    const Match3::LevelDesignCatalog catalog = Match3::LevelDesignCatalog::FromTables();
    // Each level's design, read once; none when the level has no readable file (reported elsewhere).
    std::map<int, std::unique_ptr<Match3::LevelDesign>> designs;
    // The map keeps ownership, so the returned pointer is valid as long as designs lives. Null
    // means no row, a fileId of 0 or less, or a file that does not read.
    auto designOf = [&](int level) -> Match3::LevelDesign* {
        auto found = designs.find(level);
        if (found != designs.end()) return found->second.get();
        std::unique_ptr<Match3::LevelDesign> design;
        if (const TableLevelInfo* info = Table::LevelInfo.Get(level); info && info->fileId > 0) {
            const fs::path file =
                fs::path(m_root) / "bundles" / "Match3Submodule/Export/levels/Release" /
                (Match3::LevelDesign::Level_prefix + std::to_string(info->fileId) + ".json");
            if (auto text = Engine::Files::ReadText(file))
                if (Match3::LevelDesignReadResult read = Match3::ReadLevelDesign(*text, catalog))
                    design = std::move(read.design);
        }
        return designs.emplace(level, std::move(design)).first->second.get();
    };
    std::map<int, std::vector<TableLevelTutorial*>> byLevel;
    for (TableLevelTutorial* t : Table::LevelTutorial.GetAll())
        byLevel[t->Level].push_back(t);
    for (auto& [level, rows] : byLevel) {
        // Stable, so rows with equal index keep their table order. The position after sorting, not
        // the index value, decides below which step a row is.
        std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->index < b->index; });
        // The first row's logic stands for the whole level; a missing value becomes an empty
        // string, which counts as neither booster guide.
        const std::string logic = rows.front()->TutorialLogic.value_or("");
        Match3::LevelDesign* design = designOf(level);
        if (!design) {
            Fail("LevelTutorial",
                 "level " + std::to_string(level) + " has guide rows but no readable design file");
            continue;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            const TableLevelTutorial& row = *rows[i];
            const std::string id = std::to_string(row.Id);
            bool opens = false;
            for (const Framework::Tables::TriangleList* list : {&row.HLCells, &row.ClickCells})
                for (const auto& cell : *list) {
                    if (!cell) {
                        Fail("LevelTutorial", id + " has an empty entry in its cells");
                        continue;
                    }
                    // Only click cells open the board; highlighted ones do not. This is set before
                    // the slot test, so a click cell off the board is reported once, as a bad
                    // cell, and not again as a step that opens none.
                    if (list == &row.ClickCells) opens = true;
                    const Match3::int2 at(cell->V1, cell->V2);
                    if (!design->GetSlot(at))
                        Fail("LevelTutorial", id + " names cell " + at.ToString() +
                                                  ", which is no slot of level " + std::to_string(level));
                }
            // The steps that wait for a tap on the board: the first of the tapping guides, the
            // second of the booster guide (the booster's target).
            const bool tapStep =
                i == 0 ? (logic == "CombineBomb" || logic == "CollectTarget" ||
                          (logic != "BoosterTutorial" && logic != "BoosterShuffleTutorial" &&
                           !row.HasContiueBtn))
                       : (i == 1 && rows.front()->TutorialLogic.value_or("") == "BoosterTutorial");
            // For example, a first row with "CombineBomb" and only highlighted cells fails here.
            // Under "BoosterTutorial" the first row passes without click cells, while the second
            // needs one; rows from the third on are never tap steps.
            if (tapStep && !opens)
                Fail("LevelTutorial", id + " waits for a tap on the board but opens no cell");
        }
    }
}

} // namespace Tools
