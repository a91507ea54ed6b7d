/*
 * Reads each constant of the shared list from the JSON root.
 */
#include "src/tables/TableGameConst.h"

namespace Framework::Tables {

void TableGameConst::ReadValues(const Json& root) {
    LV_GAME_CONST_VALUES(LV_READ_INT)
}

} // namespace Framework::Tables
