/*
 * Rewrites `falling` on the slots in Slot::all from four per-cell flags, has each slot that owns a
 * record work out its falling slots, and ends with one pass over cycles.
 */
#include "src/board/extensions/AntiGravitation.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/board/Slot.h"
#include "src/board/kit/Utils.h"

namespace Match3 {

namespace {
const char* SideName(Side side) {
    switch (side) {
    case Side::Right:
        return "Right";
    case Side::Top:
        return "Top";
    case Side::Left:
        return "Left";
    case Side::Bottom:
        return "Bottom";
    default:
        return "";
    }
}
} // namespace

void AntiGravitation::Setup(LevelExtensionInfo& setupInfo) {
    for (Slot* slot : Slot::all.Slots()) {
        // GetSlot gives nullptr for a missing cell, where operator[] would append an empty record
        // to the level's parameters.
        SlotExtension* record = setupInfo.GetSlot(slot->position);
        slot->falling.clear();
        if (!record) continue;
        for (Side side : Utils::straightSides)
            if ((*record)[SideName(side)].Bool()) slot->falling.emplace_back(side, nullptr);
        slot->CulculateFallingSlot();
    }
    // Directions given by hand can lead round in a circle; those cells fall straight down instead.
    Slot::BreakFallingCycles();
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::AntiGravitation)
