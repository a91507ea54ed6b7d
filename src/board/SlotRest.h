#pragma once

namespace Match3 {

class Slot;

// Whether the chip of `slot` could take the first step of a fall now, answered from the slot and
// its landing slots alone. A "no" is exactly the gravity step's own: Slot::GravityReaction2 would
// move nothing and draw nothing from the random stream. Most chips rest on a full board, and their
// routines ask this on every frame before they ask the gravity step.
bool MayStartFall(const Slot* slot);

} // namespace Match3
