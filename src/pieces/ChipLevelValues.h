#pragma once
#include <optional>
#include <string>

namespace Match3 {

class ISlotContent;
class Slot;
class SlotContent;

// Level values of the open/closed and colour-changing chips that must name something that exists:
// a value that does not gives an error line naming the level, the cell and the piece, and the piece
// goes on with the nearest valid value.
namespace ChipLevelValues {

void Report(const ISlotContent* piece, const Slot* slot, const std::string& problem);

// Whether a piece drawn from a random element group starts open: the group named by
// "randomElementIndex" (an index beyond the level's groups takes the nearest group), its open/close
// entry for the piece's element (the first such entry when none names it) drawn by its weights.
// None when the record is missing or no open/close entry decides.
std::optional<bool> OpenFromElementGroup(const ISlotContent* piece, const Slot* slot, const SlotContent* info);

} // namespace ChipLevelValues

} // namespace Match3
