/*
 * Finds the top cell in one pass by keeping the best index so far.
 */
#include "src/boosters/bonus/BonusPlan.h"

namespace Match3::BonusPlan {

int TopIndex(const std::vector<int2>& cells) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        if (best < 0) {
            best = i;
            continue;
        }
        const int2 c = cells[static_cast<size_t>(i)];
        const int2 b = cells[static_cast<size_t>(best)];
        // For (2,5), (4,7), (1,7) `best` goes 0, 1, 2: a higher row first, then a smaller column.
        if (c.y > b.y || (c.y == b.y && c.x < b.x)) best = i;
    }
    return best;
}

} // namespace Match3::BonusPlan
