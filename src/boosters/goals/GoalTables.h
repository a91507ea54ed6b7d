#pragma once
#include <string>

namespace Match3 {

// The element-table columns goals read; 0 and empty when the tables are not open or the row is missing.
struct GoalTables {
    static int CollectScore(int elementId);
    static std::string GoalIcon(int elementId);
};

} // namespace Match3
