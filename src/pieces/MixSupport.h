#pragma once
#include <optional>
#include <vector>

#include "src/board/ItemColor.h"
#include "src/board/kit/area.h"
#include "src/board/kit/int2.h"

namespace Match3 {

class IChip;
class Slot;

// What the bomb mixes read of the board and of the bombs they were made of.
namespace MixSupport {

// The active cells in board order.
std::vector<int2> ActiveCells();
// The level's active area; the box around the active cells outside a level.
area ActiveArea();

// The cell a mix centres on: the tapped chip's, else the second chip's. The tap rule has already
// taken the bombs out of their slots when it prepares the mix, and its bomb area starts at the
// tapped slot, so a chip without a slot stands at the first of `combineSlots`.
int2 Centre(IChip* secondChip, IChip* clickChip, const std::vector<Slot*>& combineSlots);

// The score a bomb's destruction reports (0 for a piece that is not destroyable).
int Reward(IChip* chip);
// The colour of a coloured piece; none for a piece without one.
std::optional<ItemColor> ColorOf(IChip* chip);

} // namespace MixSupport
} // namespace Match3
