/*
 * Fills one language row from its JSON cell, keeping all columns as text.
 */
#include "src/tables/TableLanguage.h"

namespace Framework::Tables {

void TableLanguage::ReadColumns(TableLanguage& row, const Json& cell) {
    row.Id = Cells::Str(cell, "Id");
    row.CHA = Cells::Str(cell, "CHA");
    row.EN = Cells::Str(cell, "EN");
}

} // namespace Framework::Tables
