#pragma once
#include <set>
#include <string>
#include <vector>

#include "src/board/design/LevelDesign.h"

namespace Tools {

// Where a level places pieces that reach beyond their own cell or belong to a group: a 2x2 piece
// whose square leaves the board or covers a cell that holds another piece (or another square), and a
// street lamp without a "group" or with a negative one. The game leaves such a piece out, or puts
// the lamp in group 0, with an error line; a shipped level must not rely on that. One line per fault:
// "slot (x, y) <template>: <what is wrong>".
std::vector<std::string> CheckPiecePlacement(const Match3::LevelDesign& design,
                                             const std::set<int>& bigPieces);

} // namespace Tools
