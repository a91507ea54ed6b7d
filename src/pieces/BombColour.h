#pragma once
#include <string>

#include "src/board/ItemColor.h"

namespace Match3 {

class Slot;
class SlotContent;

// The colour a coloured general bomb takes from its level record.
namespace BombColour {
// The record's "color" when it is one of the six; Unknown or no record draws one of the level's
// colours; any other value takes the nearest of the six with an error line naming `piece` and its cell.
ItemColor FromRecord(const Slot* slot, const SlotContent* info, const std::string& piece);
} // namespace BombColour

} // namespace Match3
