#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "src/board/kit/Side.h"
#include "src/board/kit/area.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// The falling decisions over plain positions, shared by the live board (`Slot`) and the tests' small
// grid records: where a chip of a cell lands in one direction, and how far one chip falls.

// Orders cells row by row (bottom first), then by column; for maps keyed by cell.
struct CellOrder {
    bool operator()(int2 a, int2 b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};

// The landing cell of `from` in direction `side`: the neighbour when there is a cell there, else the
// first cell further on, jumping over holes, while the walk is still inside `levelArea`; none when
// only holes follow up to the area's edge.
std::optional<int2> FindLanding(const std::function<bool(int2)>& exists, int2 from, Side side,
                                const area& levelArea);

// What the gravity step asks of a board and the two moves it makes. Layer questions about a cell
// covered by a 2x2 piece answer for the piece's anchor, as slots do.
class FallBoard {
public:
    virtual ~FallBoard() = default;
    virtual bool Exists(int2 cell) const = 0;
    virtual bool Gravity(int2 cell) const = 0;
    virtual bool HasChip(int2 cell) const = 0;
    virtual bool HasBlock(int2 cell) const = 0;
    virtual bool HasCage(int2 cell) const = 0;
    // The chip of the cell covers 2x2 cells (the cell is its anchor, the top-left one).
    virtual bool IsBig(int2 cell) const = 0;
    virtual bool IsOccupied(int2 cell) const = 0;
    // One entry per falling direction of the cell, in the order of its directions.
    virtual std::vector<std::optional<int2>> Landings(int2 cell) const = 0;
    // Moves the chip of `from` into `to` and marks it to land.
    virtual void MoveChip(int2 from, int2 to) = 0;
    // Moves a 2x2 chip anchored at `from` one row down to the anchor `to`.
    virtual void MoveBig(int2 from, int2 to) = 0;
};

struct FallOutcome {
    bool moved = false;
    // The fall was stopped because it came back to a cell it had already left.
    bool cycle = false;
    int2 last;
};

// Lets the chip of `start` fall as far as it can; `pick(n)` chooses among n free landing cells
// (0 <= result < n). A fall that would re-enter a cell it left in this call stops there, so falling
// directions that point at each other cannot keep one call going for ever.
FallOutcome LetChipFall(FallBoard& board, int2 start, const std::function<int(int)>& pick);

// Every cell on a cycle of the falling graph (`edges`: a cell and the landing cells of its
// directions), in the order the cells are listed.
std::vector<int2> FindFallingCycles(const std::vector<std::pair<int2, std::vector<int2>>>& edges);

} // namespace Match3
