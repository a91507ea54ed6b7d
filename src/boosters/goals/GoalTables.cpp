/*
 * Turns table lookups that throw into plain defaults, so goals can ask without handling
 * exceptions. Column reads go through Row and named ids through IdOr.
 */
#include "src/boosters/goals/GoalTables.h"

#include "src/tables/Table.h"

namespace Match3 {
namespace {
const Framework::Tables::TableMatchElement* Row(int elementId) {
    try {
        return ::Table::MatchElement.Get(elementId);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Takes a callable rather than a value so that the table access happens inside the try; an id read
// by the caller beforehand would throw past it.
template <class Read> int IdOr(Read read) {
    try {
        return read();
    } catch (const std::exception&) {
        return -1;
    }
}
} // namespace

int GoalTables::CollectScore(int elementId) {
    const auto* row = Row(elementId);
    return row ? row->collectScore : 0;
}

std::string GoalTables::GoalIcon(int elementId) {
    const auto* row = Row(elementId);
    return row && row->goalIcon ? *row->goalIcon : std::string();
}

int GoalTables::FlowerPotId() {
    return IdOr([] { return ::Table::MatchElementId.FlowerPot(); });
}

int GoalTables::IngredientId() {
    return IdOr([] { return ::Table::MatchElementId.Ingredient(); });
}

int GoalTables::BigIngredientId() {
    return IdOr([] { return ::Table::MatchElementId.BigIngredient(); });
}

} // namespace Match3
