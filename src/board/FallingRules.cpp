/*
 * Decides how chips fall, using only cell positions and the questions a FallBoard answers.
 * FindLanding looks along one direction for a cell to land in, LetChipFall repeats single moves
 * until something stops the chip, and FindFallingCycles searches the graph of landings for loops.
 * The board is changed only through MoveChip and MoveBig, and each check comes before the move, so
 * a stopped chip stays in the last cell it reached.
 */
#include "src/board/FallingRules.h"

#include <algorithm>
#include <map>

namespace Match3 {

std::optional<int2> FindLanding(const std::function<bool(int2)>& exists, int2 from, Side side,
                                const area& levelArea) {
    const int2 next = from + side;
    if (exists(next)) return next;
    int2 point = from;
    // The area is tested before each step, so the last cell probed may lie just outside it. With
    // holes at (3,3) and (3,2), a downward search from (3,4) lands on (3,1) if that exists.
    while (levelArea.IsItInclude(point)) {
        point = point + side;
        if (exists(point)) return point;
    }
    return std::nullopt;
}

namespace {

// Occupation is left out here because callers test it separately, after the landing cell is
// chosen.
bool Free(const FallBoard& board, int2 cell) {
    return board.Exists(cell) && !board.HasChip(cell) && !board.HasBlock(cell) && !board.HasCage(cell);
}

} // namespace

FallOutcome LetChipFall(FallBoard& board, int2 start, const std::function<int(int)>& pick) {
    FallOutcome out;
    int2 current = start;
    out.last = start;
    std::vector<int2> left;
    while (board.Exists(current) && board.Gravity(current)) {
        if (!board.HasChip(current) || board.HasBlock(current) || board.HasCage(current)) break;
        const std::vector<std::optional<int2>> landings = board.Landings(current);
        if (landings.empty()) break;

        int2 next;
        if (board.IsBig(current)) {
            // Straight down, one row at a time, when both cells below the piece are free.
            const int2 belowLeft(current.x, current.y - 2), belowRight(current.x + 1, current.y - 2);
            if (!Free(board, belowLeft) || !Free(board, belowRight)) break;
            if (board.IsOccupied(belowLeft) || board.IsOccupied(belowRight)) break;
            next = int2(current.x, current.y - 1);
            if (!board.Exists(next)) break;
            board.MoveBig(current, next);
        } else {
            std::vector<int2> free;
            for (const auto& landing : landings)
                if (landing && Free(board, *landing)) free.push_back(*landing);
            if (free.empty()) break;
            const int index = pick(static_cast<int>(free.size()));
            // The clamp keeps an out-of-range pick from indexing past the list.
            next = free[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(free.size()) - 1))];
            // The choice comes first: a locked choice stops the fall even when another cell was free.
            if (board.IsOccupied(next)) break;
            // If A and B point at each other, a chip that moved from A to B finds A free again; it
            // stays in B, with both moved and cycle set. Big pieces need no such test, as each
            // move lowers their row.
            if (next == start || std::find(left.begin(), left.end(), next) != left.end()) {
                out.cycle = true;
                break;
            }
            board.MoveChip(current, next);
        }
        left.push_back(current);
        current = next;
        out.moved = true;
        out.last = current;
    }
    return out;
}

// Runs a separate depth-first search from each listed cell. The graph holds pointers into `edges`,
// and if a cell is listed twice the later target list is the one followed.
std::vector<int2> FindFallingCycles(const std::vector<std::pair<int2, std::vector<int2>>>& edges) {
    std::map<int2, const std::vector<int2>*, CellOrder> graph;
    for (const auto& [cell, targets] : edges) graph[cell] = &targets;
    std::vector<int2> onCycle;
    for (const auto& [cell, targets] : edges) {
        // Whether the cell reaches itself again.
        std::vector<int2> stack(targets.begin(), targets.end());
        // Stops the search from circling in a loop that misses the starting cell: with A to B, B
        // to C and C to B, the search from A ends without a return, so only B and C are reported.
        std::map<int2, bool, CellOrder> seen;
        bool back = false;
        while (!stack.empty() && !back) {
            const int2 at = stack.back();
            stack.pop_back();
            if (at == cell) {
                back = true;
                break;
            }
            if (seen[at]) continue;
            seen[at] = true;
            auto it = graph.find(at);
            if (it != graph.end()) stack.insert(stack.end(), it->second->begin(), it->second->end());
        }
        if (back) onCycle.push_back(cell);
    }
    return onCycle;
}

} // namespace Match3
