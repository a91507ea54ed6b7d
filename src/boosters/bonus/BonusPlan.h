#pragma once
#include <functional>
#include <vector>

#include "src/board/kit/int2.h"

namespace Match3::BonusPlan {

// A draw of an index in [min, max) (the engine's random in play, a fixed list in tests).
using Draw = std::function<int(int min, int max)>;

// The bonus turns at most `moves` chips into rockets: while more remain, one at an index drawn from
// 0 to count - 2 goes (the last is never the one removed). No moves, no targets, and no draw.
template <class T> std::vector<T> Trim(std::vector<T> targets, int moves, const Draw& draw) {
    if (moves <= 0) return {};
    while (static_cast<int>(targets.size()) > moves) {
        const int index = draw(0, static_cast<int>(targets.size()) - 1);
        targets.erase(targets.begin() + index);
    }
    return targets;
}

// The index of the top cell: the highest row, and in it the smallest column; -1 for none.
int TopIndex(const std::vector<int2>& cells);

} // namespace Match3::BonusPlan
