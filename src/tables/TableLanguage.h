#pragma once
#include "src/tables/RowTable.h"

namespace Framework::Tables {

// Every localised text by id, in Chinese (CHA) and English (EN).
class TableLanguage : public RowTable<TableLanguage, std::string> {
public:
    static constexpr const char* TableName = "Language";

    Text Id;
    Text CHA;
    Text EN;

    static void ReadColumns(TableLanguage& row, const Json& cell);
};

} // namespace Framework::Tables
