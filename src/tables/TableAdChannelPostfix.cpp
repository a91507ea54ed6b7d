/*
 * Fills one channel row from its JSON cell, both columns as text.
 */
#include "src/tables/TableAdChannelPostfix.h"

namespace Framework::Tables {

void TableAdChannelPostfix::ReadColumns(TableAdChannelPostfix& row, const Json& cell) {
    row.Id = Cells::Str(cell, "Id");
    row.Postfix = Cells::Str(cell, "Postfix");
}

} // namespace Framework::Tables
