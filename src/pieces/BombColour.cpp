/*
 * Turns a level record's colour into one a bomb can show, reporting a bad value before it is
 * replaced.
 */
#include "src/pieces/BombColour.h"

#include "src/board/design/SlotContent.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/BombPlans.h"

namespace Match3::BombColour {

ItemColor FromRecord(const Slot* slot, const SlotContent* info, const std::string& piece) {
    const LevelParameter* colour = info ? FindParameter(info->parameters, "color") : nullptr;
    // A missing record or parameter counts as Unknown, which raises no error line.
    const ItemColor wanted = colour ? colour->ItemColor : ItemColor::Unknown;
    bool corrected = false;
    const ItemColor fixed = BombPlans::BombColor(wanted, &corrected);
    if (corrected)
        BombFx::LogInputError(slot, piece,
                              "\"color\" " + std::to_string(static_cast<int>(wanted)) +
                                  " is not a piece colour; " + std::to_string(static_cast<int>(fixed)) + " is used");
    // Unknown comes through BombColor unchanged and draws a colour here; a corrected value is
    // kept.
    return BombPlans::IsBombColour(fixed) ? fixed : BombFx::RandomMaskColor();
}

} // namespace Match3::BombColour
