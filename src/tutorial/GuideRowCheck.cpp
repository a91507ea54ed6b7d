/*
 * Decides before a guide starts whether its rows can be played on this board. Check first tests
 * what the first row shows, then whether the player can end that step, and repeats both for a
 * second row where the machine shows one. The first failure ends the check and becomes the reason
 * that GuideManager logs when it skips the guide.
 */
#include "src/tutorial/GuideRowCheck.h"

#include <algorithm>

#include "src/tables/TutorialTables.h"

namespace GuideRowCheck {

namespace {

// The button number is appended directly: button 2 gives ".../BoosterItem2/border" for its
// highlight.
const char* const kBoosterItemPath = "GameController/Manager/UIManager/Canvas/Common/UILevelMenu/UIContainer/"
                                     "LevelBottom/bg/content/BoosterItem";

std::string CellText(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Cell lists may hold empty entries, so a list that is not empty can still open nothing.
bool OpensCell(const Row& row) {
    for (const auto& cell : row.ClickCells)
        if (cell) return true;
    return false;
}

std::string Failure(const Row& row, const std::string& cause) {
    return "row " + std::to_string(row.Id) + ": " + cause;
}

// The cells and nodes of a row the overlay shows; `cellsToo` is off for a row whose cells the guide
// replaces.
std::optional<std::string> CheckShown(const Row& row, bool cellsToo, const Board& board) {
    if (cellsToo) {
        // Empty entries are refused here because CellsOffBoard passes over them silently.
        for (const Framework::Tables::TriangleList* list : {&row.HLCells, &row.ClickCells})
            for (const auto& cell : *list)
                if (!cell) return Failure(row, "an empty entry in its cells");
        const std::vector<std::string> off = CellsOffBoard(row, board.isActiveCell);
        if (!off.empty()) return Failure(row, "cell " + off.front() + " is no active slot");
    }
    std::string node;
    // A goal highlight takes precedence: with HLGoals set, the booster border is not looked up. A
    // booster number outside 1 to 4 names no node here and passes.
    if (row.HLGoals)
        node = kGoalBorderPath;
    else if (row.HLBooster >= 1 && row.HLBooster <= 4)
        node = BoosterBorderPath(row.HLBooster);
    if (!node.empty() && board.hasNode && !board.hasNode(node)) return Failure(row, "no node " + node);
    // The arrow's node matters only while TipDrop is off.
    if (!row.TipDrop && row.ArrowAtBooster >= 1 && row.ArrowAtBooster <= 4) {
        node = BoosterBasePath(row.ArrowAtBooster);
        if (board.hasNode && !board.hasNode(node)) return Failure(row, "no node " + node);
    }
    return std::nullopt;
}

} // namespace

std::string BoosterBorderPath(int button) {
    return kBoosterItemPath + std::to_string(button) + "/border";
}
std::string BoosterBasePath(int button) {
    return kBoosterItemPath + std::to_string(button) + "/BaseBoard";
}

// Looks through the highlighted and the tappable cells together. A cell named in both lists is
// reported once, and without an `isActiveCell` function nothing is reported.
std::vector<std::string> CellsOffBoard(const Row& row,
                                       const std::function<bool(Match3::int2)>& isActiveCell) {
    std::vector<std::string> off;
    for (const Framework::Tables::TriangleList* list : {&row.HLCells, &row.ClickCells})
        for (const auto& cell : *list)
            if (cell && isActiveCell && !isActiveCell(Match3::int2(cell->V1, cell->V2))) {
                const std::string text = CellText(cell->V1, cell->V2);
                if (std::find(off.begin(), off.end(), text) == off.end()) off.push_back(text);
            }
    return off;
}

std::optional<std::string> Check(const std::string& machine, const std::vector<Row*>& rows,
                                 const Board& board) {
    if (rows.empty() || !rows[0]) return "no rows";
    const Row& first = *rows[0];
    const Row* second = rows.size() > 1 ? rows[1] : nullptr;
    // These are class names as given by the machine, not the logic texts of the table.
    const bool twoSteps = machine == "CombineBombTutorial" || machine == "CollectGoalTutorial";
    if (twoSteps && !second) return "the " + machine + " needs two rows";
    const bool boosterGuide = machine == "BoosterTutorial" || machine == "BoosterShuffleTutorial";

    if (auto failure = CheckShown(first, true, board)) return failure;
    if (boosterGuide) {
        // CheckShown lets a number such as 0 or 5 pass as no highlight, but a booster guide waits
        // for a press on that button, so it must be 1 to 4.
        if (first.HLBooster < 1 || first.HLBooster > 4)
            return Failure(first, "no booster button (1 to 4) to press");
    } else if (!(machine == "CommonTutorial" && first.HasContiueBtn) && !OpensCell(first)) {
        // Only a CommonTutorial row with a continue button is exempt, since the mask can end it
        // without a tap on the board.
        return Failure(first, "waits for a tap on the board but opens no cell");
    }

    // The second row is shown by the two-step guides and the booster guide only.
    if (second && (twoSteps || machine == "BoosterTutorial")) {
        // For CombineBombTutorial only the nodes of the second row are checked, not its cells.
        if (auto failure = CheckShown(*second, machine != "CombineBombTutorial", board)) return failure;
        if (machine == "BoosterTutorial" && !OpensCell(*second))
            return Failure(*second, "waits for the booster's target but opens no cell");
        if (machine == "CollectGoalTutorial" && !second->HasContiueBtn)
            return Failure(*second, "ends by the continue mask but has none");
    }
    return std::nullopt;
}

} // namespace GuideRowCheck
