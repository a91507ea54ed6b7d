/*
 * Copies one board element from its JSON cell into a row, looking up each column by name. Numeric
 * columns go through Cells::Int and the rest through Cells::Str, matching the field types of the
 * row.
 */
#include "src/tables/TableMatchElement.h"

namespace Framework::Tables {

void TableMatchElement::ReadColumns(TableMatchElement& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.annotation = Cells::Str(cell, "annotation");
    row.name = Cells::Str(cell, "name");
    row.goalIcon = Cells::Str(cell, "goalIcon");
    row.icon = Cells::Str(cell, "icon");
    // Stays as the cell's text, as do the collection and editor columns below; no composite cell
    // is parsed here.
    row.size = Cells::Str(cell, "size");
    row.destroyScore = Cells::Int(cell, "destroyScore");
    row.collectScore = Cells::Int(cell, "collectScore");
    row.destroyType = Cells::Int(cell, "destroyType");
    row.eType = Cells::Str(cell, "eType");
    row.layerName = Cells::Str(cell, "layerName");
    row.layer = Cells::Int(cell, "layer");
    row.collection = Cells::Str(cell, "collection");
    row.prefabName = Cells::Str(cell, "prefabName");
    row.goalEditor = Cells::Str(cell, "goalEditor");
    row.slotEditor = Cells::Str(cell, "slotEditor");
    row.EleInnerWeightEditor = Cells::Str(cell, "EleInnerWeightEditor");
    row.EleInnerWeightGroupType = Cells::Str(cell, "EleInnerWeightGroupType");
}

} // namespace Framework::Tables
