#pragma once
#include "src/tables/RowTable.h"

namespace Framework::Tables {

// Every kind of thing that can stand on the board: its template, scores, default layers, goal picture.
class TableMatchElement : public RowTable<TableMatchElement, int> {
public:
    static constexpr const char* TableName = "MatchElement";

    int Id = 0;
    Text annotation;
    Text name;
    Text goalIcon;
    Text icon;
    Text size;
    int destroyScore = 0;
    int collectScore = 0;
    int destroyType = 0;
    Text eType;
    Text layerName;
    int layer = 0;
    Text collection;
    Text prefabName;
    Text goalEditor;
    Text slotEditor;
    Text EleInnerWeightEditor;
    Text EleInnerWeightGroupType;

    static void ReadColumns(TableMatchElement& row, const Json& cell);
};

} // namespace Framework::Tables
