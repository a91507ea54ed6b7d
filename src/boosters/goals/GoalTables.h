#pragma once
#include <string>

namespace Match3 {

// The element-table columns and element ids goals read; 0, empty or -1 (no element) when the tables
// are not open or the row is missing.
struct GoalTables {
    static int CollectScore(int elementId);
    static std::string GoalIcon(int elementId);
    // Element ids by their names in the element-id table; -1 when the tables cannot say.
    static int FlowerPotId();
    static int IngredientId();
    static int BigIngredientId();
};

} // namespace Match3
