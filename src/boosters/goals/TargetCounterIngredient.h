#pragma once
#include "src/boosters/goals/TargetCounter.h"

namespace Match3 {

// A goal counter whose "Icon" picture is the goal element's own goal icon.
class TargetCounterIngredient : public TargetCounter {
public:
    // The icon of the goal this counter shows (its goal id); nothing changes without a goal.
    void SetSprite();
    // The icon of an element's goal; nothing changes when the picture or the sprite is missing.
    void SetSprite(int goalElementId);

    LV_FIELDS_DERIVED(TargetCounterIngredient, TargetCounter)
};

} // namespace Match3
