#pragma once
#include "src/board/ISlotContent.h"

namespace Match3 {

// Base of the modifiers carried by a chip (`ISlotContent::chipModifier`) rather than by a slot.
class IChipModifier : public ISlotContent {
public:
    // The piece carrying the modifier; set when the piece's `chipModifier` is written.
    Engine::Handle<ISlotContent> slotContent;
};

} // namespace Match3
