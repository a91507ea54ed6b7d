#pragma once
#include "src/board/ISlotContent.h"

namespace Match3 {

// Base of the pieces in a slot's cage layer (pieces locked around a chip).
class ICage : public ISlotContent {
public:
    // Whether the slot may hold a chip while this piece is there; a slot empties its chip layer
    // (without killing the chip) when one that cannot is placed, and its block layer too.
    virtual bool CanItContainChip() = 0;
};

} // namespace Match3
