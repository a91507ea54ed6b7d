#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/board/kit/int2.h"

namespace Framework::Tables {
class TableLevelTutorial;
}

// The checks a level guide's rows pass before the guide starts, so that no step can wait for
// something the player cannot do: every cell a shown row names is an active slot, a row that waits
// for a board tap opens a cell, the two-step guides have their second row, the booster guides point
// at a booster button, a row ended by the mask has the mask as its continue button, and the nodes a
// row highlights exist in the scene.
namespace GuideRowCheck {

using Row = Framework::Tables::TableLevelTutorial;

// Where the named highlights and arrows of a row point.
inline constexpr const char* kGoalBorderPath = "GameController/Manager/UIManager/Canvas/Common/UILevelMenu/"
                                               "UIContainer/LevelTop/content/goal_bg/goalsTutorialBorder";
std::string BoosterBorderPath(int button);
std::string BoosterBasePath(int button);

struct Board {
    std::function<bool(Match3::int2)> isActiveCell;
    std::function<bool(const std::string& path)> hasNode;
};

// The first failure as "row {Id}: {cause}" (or a cause of the whole guide), none when the rows pass.
// `machine` is the class name the first row chose.
std::optional<std::string> Check(const std::string& machine, const std::vector<Row*>& rows,
                                 const Board& board);

// The cells of one row that are no active slot of a board, for the table checker: each as "(x, y)".
std::vector<std::string> CellsOffBoard(const Row& row, const std::function<bool(Match3::int2)>& isActiveCell);

} // namespace GuideRowCheck
