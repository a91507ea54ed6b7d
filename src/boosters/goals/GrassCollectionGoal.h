#pragma once
#include "src/boosters/goals/CollectionGoal.h"

namespace Match3 {

// A collection goal (the moss) that stays open while any flower pot, which plants more, is on the board.
class GrassCollectionGoal : public CollectionGoal {
public:
    bool IsComplete() override;

    LV_FIELDS_DERIVED(GrassCollectionGoal, CollectionGoal)
};

} // namespace Match3
