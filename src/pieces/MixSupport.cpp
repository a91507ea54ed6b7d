/*
 * Answers what a bomb mix needs to know about the board and its bombs: active cells, area, centre,
 * score and colour. Missing pieces and slots lead to fallback answers, so callers may pass null
 * chips.
 */
#include "src/pieces/MixSupport.h"

#include "src/board/BoardHooks.h"
#include "src/board/IChip.h"
#include "src/board/Slot.h"
#include "src/pieces/MixGeometry.h"

namespace Match3::MixSupport {

std::vector<int2> ActiveCells() {
    std::vector<int2> cells;
    for (const auto& [cell, slot] : Slot::allActive)
        if (slot && slot->isActiveSlot) cells.push_back(cell);
    return cells;
}

area ActiveArea() {
    if (std::optional<area> level = BoardHooks::Get().activeArea()) return *level;
    return MixGeometry::Bounds(ActiveCells());
}

int2 Centre(IChip* secondChip, IChip* clickChip, const std::vector<Slot*>& combineSlots) {
    // The chip is chosen before its slot is looked at: a tapped chip without a slot leads to the
    // first non-null combine slot, even if the second chip still has one.
    IChip* chip = clickChip ? clickChip : secondChip;
    if (chip && chip->slot) return chip->slot->position;
    for (Slot* slot : combineSlots)
        if (slot) return slot->position;
    return int2(0, 0);
}

int Reward(IChip* chip) {
    IDestroyable* destroyable = chip ? chip->destroyable() : nullptr;
    return destroyable ? destroyable->destroyReward() : 0;
}

std::optional<ItemColor> ColorOf(IChip* chip) {
    if (IColored* colored = chip ? chip->colored() : nullptr) return colored->color();
    return std::nullopt;
}

} // namespace Match3::MixSupport
