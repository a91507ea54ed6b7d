#pragma once
#include <functional>
#include <vector>

#include "src/board/kit/Side.h"
#include "src/board/kit/area.h"
#include "src/board/kit/int2.h"

// Where the bomb mixes strike, as plain functions over cells, so each shape is checked on small
// boards without pieces. `cells` are the active cells in board order; every answer keeps that order
// within a ring.
namespace Match3::MixGeometry {

// The cells at distance 1, 2, ... `rings` from `centre`, distance being max(|dx|, |dy|); a ring
// without cells is empty. The centre is not in any ring.
std::vector<std::vector<int2>> SquareRings(int2 centre, const std::vector<int2>& cells, int rings);

// The ring of `cell` around `centre` in the full-screen waves: (|dx| + |dy| + max(|dx|, |dy|)) / 2.
int WaveIndex(int2 centre, int2 cell);

// The full-screen waves 1, 2, ...: each the cells of that ring index; they end before the first
// ring without a cell, even when cells lie further out.
std::vector<std::vector<int2>> FullScreenWaves(int2 centre, const std::vector<int2>& cells);

// One 0.02 s step of a cross mix: the beam cells reached (in side order) and the cells it hits,
// each cell once over the whole sweep.
struct CrossStep {
    std::vector<int2> beams;
    std::vector<int2> hits;
};

// The sweep of a cross mix from `centre` along `sides` (walked in the order Right, TopRight, Top,
// TopLeft, Left, BottomLeft, Bottom, BottomRight whatever order they are given in), `offset` cells
// wide on both sides of each beam. Step 0 is the centre. A side is dropped after the step whose
// next cell lies outside `bounds`. Only cells for which `isActive` answers true are hit.
std::vector<CrossStep> CrossSweep(int2 centre, const std::vector<Side>& sides, int offset, const area& bounds,
                                  const std::function<bool(int2)>& isActive);

// The box around the cells (the active area when the level names none); a single cell at the
// origin for none.
area Bounds(const std::vector<int2>& cells);

} // namespace Match3::MixGeometry
