#pragma once
#include <functional>
#include <vector>

#include "src/board/ItemColor.h"
#include "src/board/kit/Side.h"
#include "src/board/kit/area.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// The decisions of the bombs as plain functions over plain data (cells, flags, draws), so each one
// is tested as a table of small boards. The pieces only read the live board into these and act.
namespace BombPlans {

// --- the square blast ---------------------------------------------------------------------------
// A mix-made bomb clears 3x3, any other 5x5.
constexpr int SquareRadius(bool mixMade) { return mixMade ? 1 : 2; }
// The cells (x+i, y+j) around `center`, i outer and j inner over -radius..radius, centre skipped.
std::vector<int2> Square(int2 center, int radius);

// --- the line sweep -----------------------------------------------------------------------------
// Seconds between two steps of a sweep.
constexpr float kRocketStepSeconds = 0.02f;
// The cells a sweep from `origin` hits, step by step (entry k is step k + 1; a step may hit nothing
// and still takes its time). Directions go in the board's side order; a direction is dropped after
// the step whose next cell lies outside `activeArea`. Each beam cell brings `offset` cells on each
// side of it (a quarter turn either way). Every cell is hit once over the whole sweep, and only
// cells `isSlot` accepts are hit at all.
std::vector<std::vector<int2>> Sweep(int2 origin, const std::vector<Side>& directions, int offset,
                                     const area& activeArea, const std::function<bool(int2)>& isSlot);

// How a line bomb is shown and fires.
enum class RocketLook { Horizontal, Vertical };
// The piece's own "direction" (2 vertical, 0 open, anything else horizontal); when open the level's
// choice (1 horizontal, 2 vertical, 0 a draw in [0, 1] that is horizontal up to `horizontalProbability`,
// anything else horizontal).
RocketLook Orientation(int direction, int rocketDirection, const std::function<float()>& unitDraw,
                       float horizontalProbability);
// The directions each look fires in.
std::vector<Side> Directions(RocketLook look);

// --- the colour bomb ----------------------------------------------------------------------------
// What the colour bomb needs to know of a cell.
struct TargetCell {
    int2 position;
    bool active = true;
    bool masked = false;
    // The cell's current content is destroyable.
    bool destroyable = false;
    // The chip is a plain chip, and its colour.
    bool plainChip = false;
    ItemColor color = ItemColor::Unknown;
    // Ingredients ride to an exit and 2x2 pieces are not for a bomb to replace: two colour bombs
    // leave both alone (they would vanish uncounted and leave a level unwinnable).
    bool ingredientOrBig = false;
};
// The indices of the targets: with two colour bombs every active cell with a destroyable content
// (no ingredient, no 2x2 piece); else every active, unmasked plain chip of `color`.
std::vector<int> Targets(const std::vector<TargetCell>& cells, ItemColor color, bool twoColorBombs);
// Degrees clockwise from straight up of the way from `from` to `to` (90 right, -90 left, 180 down).
float Bearing(float fromX, float fromY, float toX, float toY);
// One of the six colours a bomb can show.
constexpr bool IsBombColour(ItemColor c) { return static_cast<int>(c) >= 0 && static_cast<int>(c) <= 5; }
// The colour a colour bomb may take: Unknown (chosen later) or one of the six; any other value gives
// the nearest of the six, and `corrected` says so.
ItemColor BombColor(ItemColor requested, bool* corrected);

} // namespace BombPlans

} // namespace Match3
