#pragma once
#include "src/board/ISlotContent.h"

namespace Match3 {

// Base of the pieces in a slot's block layer (crates, ice, stones ...).
class IBlock : public ISlotContent {
public:
    // Whether the slot may hold a chip while this piece is there; a slot empties its chip layer
    // (without killing the chip) when one that cannot is placed.
    virtual bool CanItContainChip() = 0;
};

} // namespace Match3
