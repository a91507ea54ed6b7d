/*
 * Completion needs both no flower pot left and the inherited goal reached; an unknown pot id (-1)
 * skips the pot test.
 */
#include "src/boosters/goals/GrassCollectionGoal.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/boosters/goals/GoalTables.h"

LV_REGISTER_COMPONENT(Match3::GrassCollectionGoal)

namespace Match3 {

bool GrassCollectionGoal::IsComplete() {
    const int flowerPot = GoalTables::FlowerPotId();
    if (flowerPot >= 0 && GetElementCount(flowerPot) > 0) return false;
    return CollectionGoal::IsComplete();
}

} // namespace Match3
