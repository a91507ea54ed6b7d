#pragma once
#include <vector>

#include "src/board/IChip.h"

namespace Match3 {

// The piece two or more touching bombs turn into when a tap mixes them. It is told which bombs it
// was made of, then set off; it runs its own destruction and goes back to its pool when done.
class IChipMix : public IChip {
public:
    virtual void Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots,
                         IChip* clickChip) {}
    virtual void Activate() {}
};

} // namespace Match3
