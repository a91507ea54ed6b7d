#pragma once
#include <array>
#include <optional>
#include <vector>

#include "src/board/ItemColor.h"

namespace Match3 {

class Slot;

// The one group rule of the board, as plain functions over a plain picture of it. The tap rule
// resolves taps with it, says whether a move is left with it (so a board it finds stuck is the board
// that shuffles), and the move finder and the hints search with it, so none of them can disagree on
// caged chips, inactive neighbours or chip modifiers.
namespace Grouping {

// One cell as the group rule sees it. `color` is the colour of the cell's current content (mask,
// else cage, else block, else chip), none when that content has no colour: a caged chip shows its
// cage, so it neither starts a group nor joins one.
struct Cell {
    bool active = false;
    bool mask = false;
    bool block = false;
    bool chip = false;
    // The chip is a plain one (a default slot content).
    bool plainChip = false;
    // The chip carries a chip modifier.
    bool modifier = false;
    // The chip is moved by another action or already condemned.
    bool busy = false;
    bool falling = false;
    // The current content is a bomb; `commonBomb` when it was neither mixed nor given by the bonus.
    bool bomb = false;
    bool commonBomb = false;
    std::optional<ItemColor> color;
    // Neighbour cell index per straight side (Right, Top, Left, Bottom), -1 for none.
    std::array<int, 4> near{-1, -1, -1, -1};
};

// Cells in the order of the board's slot map; `active` lists the active ones in the order of the
// active-slot map, which is the order every search walks.
struct Board {
    std::vector<Cell> cells;
    std::vector<int> active;
};

// The colour group a tap on `first` destroys: `first` first, then depth-first along straight sides
// (Right, Top, Left, Bottom). A neighbour joins when it is active, holds a plain chip without a
// modifier that is not busy, and its colour matches the colour of the cell it was reached from; the
// tapped chip itself may carry a modifier. A universal colour matches either side, so it bridges
// two colours. A tap on a block or a mask has no group.
std::vector<int> Group(const Board& board, int first);

// A group a tap accepts: two pieces or more.
bool IsMove(const std::vector<int>& group);

// Every group of two or more, each cell in at most one, in the order of the active cells.
std::vector<std::vector<int>> Groups(const Board& board);

// Some active cell starts a group a tap accepts.
bool AnyMove(const Board& board);

// The bombs connected to `first` along straight sides through active cells, `first` first.
std::vector<int> BombArea(const Board& board, int first);

// The common bombs that touch another common bomb on a straight side, in active-cell order.
std::vector<int> ChainedBombs(const Board& board);

// The live board: its picture and the slot of each cell.
struct LiveBoard {
    Board board;
    std::vector<Slot*> slots;
    int IndexOf(const Slot* slot) const;
};
LiveBoard ReadLiveBoard();

} // namespace Grouping
} // namespace Match3
