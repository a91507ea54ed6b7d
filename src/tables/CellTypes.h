#pragma once
#include "src/tables/OrderedDic.h"
#include "src/app/Triangle.h"

#include <optional>
#include <string>
#include <vector>

namespace Framework::Tables {

// The values composite cells turn into.
using IntIntDic = OrderedDic<int, int>;
using StringIntDic = OrderedDic<std::string, int>;
using StringStringDic = OrderedDic<std::string, std::string>;
using IntTriangle = Triangle<int, int, int>;
// An item that was empty in the cell stays in the list as an empty entry.
using TriangleList = std::vector<std::optional<IntTriangle>>;

} // namespace Framework::Tables
