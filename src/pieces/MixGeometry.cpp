/*
 * Works out which cells a bomb mix strikes and in what order, from cell coordinates alone. Square
 * rings and full-screen waves sort a given list of cells by distance, while the cross sweep walks
 * outward from the centre and asks a callback about each cell. Nothing is kept between calls.
 */
#include "src/pieces/MixGeometry.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "src/board/kit/Utils.h"

namespace Match3::MixGeometry {

namespace {
int Chebyshev(int2 a, int2 b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }
} // namespace

std::vector<std::vector<int2>> SquareRings(int2 centre, const std::vector<int2>& cells, int rings) {
    // A negative ring count is treated as 0 and gives an empty answer.
    std::vector<std::vector<int2>> out(static_cast<size_t>(std::max(rings, 0)));
    for (int2 cell : cells) {
        const int d = Chebyshev(centre, cell);
        if (d >= 1 && d <= rings) out[static_cast<size_t>(d - 1)].push_back(cell);
    }
    return out;
}

int WaveIndex(int2 centre, int2 cell) {
    const int dx = std::abs(cell.x - centre.x);
    const int dy = std::abs(cell.y - centre.y);
    // The integer division rounds down: offsets (1,1) give 3/2 = 1, (2,2) give 3 and (3,1) give
    // 7/2 = 3, so the waves are closer to octagons than to squares.
    return (dx + dy + std::max(dx, dy)) / 2;
}

std::vector<std::vector<int2>> FullScreenWaves(int2 centre, const std::vector<int2>& cells) {
    std::vector<std::vector<int2>> waves;
    // Starting at 1 leaves out the centre, whose index is 0.
    for (int d = 1;; ++d) {
        std::vector<int2> ring;
        for (int2 cell : cells)
            if (WaveIndex(centre, cell) == d) ring.push_back(cell);
        if (ring.empty()) break;
        waves.push_back(std::move(ring));
    }
    return waves;
}

std::vector<CrossStep> CrossSweep(int2 centre, const std::vector<Side>& sides, int offset, const area& bounds,
                                  const std::function<bool(int2)>& isActive) {
    // Looking up each known side in the request fixes the walking order and drops repeated sides.
    std::vector<Side> live;
    for (Side side : Utils::allSides)
        if (std::find(sides.begin(), sides.end(), side) != sides.end()) live.push_back(side);
    std::vector<CrossStep> steps;
    std::set<int2> hit;
    auto strike = [&](int2 cell, CrossStep& step) {
        // The cell is marked before isActive is asked, so overlapping arms neither hit it twice
        // nor ask again. Beams skip this check: at step 0 an active centre is listed once for
        // every live side.
        if (!hit.insert(cell).second) return;
        if (isActive(cell)) step.hits.push_back(cell);
    };
    for (int step = 0; !live.empty(); ++step) {
        CrossStep now;
        std::vector<Side> next;
        for (Side side : live) {
            const int2 dir = Utils::ToInt2(side);
            const int2 beam = centre + dir * step;
            // Only the beam's next cell decides whether the side goes on. The cells beside the
            // beam may lie outside the bounds and are filtered by isActive alone.
            if (bounds.IsItInclude(centre + dir * (step + 1))) next.push_back(side);
            if (isActive(beam)) now.beams.push_back(beam);
            strike(beam, now);
            const int2 left = Utils::ToInt2(Utils::RotateSide(side, -2));
            const int2 right = Utils::ToInt2(Utils::RotateSide(side, 2));
            for (int i = 1; i <= offset; ++i) {
                strike(beam + left * i, now);
                strike(beam + right * i, now);
            }
        }
        steps.push_back(std::move(now));
        live = std::move(next);
    }
    return steps;
}

area Bounds(const std::vector<int2>& cells) {
    if (cells.empty()) return area(int2(0, 0));
    int2 lo = cells.front(), hi = cells.front();
    for (int2 c : cells) {
        lo = int2(std::min(lo.x, c.x), std::min(lo.y, c.y));
        hi = int2(std::max(hi.x, c.x), std::max(hi.y, c.y));
    }
    // Both end cells count, hence the + 1: cells (2,1) and (4,5) give a box at (2,1) of size 3 by
    // 5.
    return area(lo, int2(hi.x - lo.x + 1, hi.y - lo.y + 1));
}

} // namespace Match3::MixGeometry
