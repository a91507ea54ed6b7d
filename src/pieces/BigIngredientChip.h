#pragma once
#include "src/pieces/IngredientChip.h"

namespace Match3 {

// An ingredient covering 2x2 slots: its own slot (x, y) and, as colonies, (x+1, y), (x, y-1) and
// (x+1, y-1). It is collected when any of the four carries an exit.
class BigIngredientChip : public IngredientChip, public IBigSize {
public:
    int GetSize() override { return 2; }
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    // Both bottom-row paths (from its slot and from the one to its right) end on exits in one row.
    bool willBeCollected() override;
};

} // namespace Match3
