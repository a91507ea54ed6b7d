#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "src/board/kit/int2.h"

namespace Match3 {

// The drawing order of sprite `index` of a piece drawn as in row `row` over `innerLayer`: each row
// is 30 orders high, so a lower row's pieces are drawn over those of the rows above it.
constexpr int SortingOrderOf(int innerLayer, int row, int index) { return innerLayer + row * 30 + index; }

// Rows from top to bottom (greater y first), within a row columns from left to right. A bubble sort
// that stops at the first pass without a swap, so equal cells keep their order.
template <class T, class Pos>
std::vector<T>& OrderByRows(std::vector<T>& list, Pos pos) {
    auto before = [&](const T& a, const T& b) {
        const int2 pa = pos(a), pb = pos(b);
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    };
    for (size_t pass = 0; pass + 1 < list.size(); ++pass) {
        bool swapped = false;
        for (size_t i = 0; i + 1 < list.size() - pass; ++i)
            if (before(list[i + 1], list[i])) {
                std::swap(list[i], list[i + 1]);
                swapped = true;
            }
        if (!swapped) break;
    }
    return list;
}

// Swaps each entry but the last with one drawn from all but the last (`range(min, max)` draws
// min <= j < max); the last entry never moves.
template <class T>
std::vector<T>& Disrupt(std::vector<T>& list, const std::function<int(int, int)>& range) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i <= n - 2; ++i) {
        const int j = range(0, n - 1);
        if (j != i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
    return list;
}

} // namespace Match3
