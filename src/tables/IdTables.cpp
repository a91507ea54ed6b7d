/*
 * Expands the name lists that declare the id fields again, now with LV_READ_INT, so declaration
 * and reading stay in step.
 */
#include "src/tables/IdTables.h"

namespace Framework::Tables {

void TableGoodsId::ReadValues(const Json& root) {
    LV_GOODS_ID_VALUES(LV_READ_INT)
}

void TableMatchElementId::ReadValues(const Json& root) {
    LV_MATCH_ELEMENT_ID_VALUES(LV_READ_INT)
}

} // namespace Framework::Tables
