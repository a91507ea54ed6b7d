#pragma once
#include "src/tables/RowTable.h"

namespace Framework::Tables {

// Advertising channels whose builds read their own variant of every table ("Table/Goods" + postfix).
class TableAdChannelPostfix : public RowTable<TableAdChannelPostfix, std::string> {
public:
    static constexpr const char* TableName = "AdChannelPostfix";

    Text Id;
    Text Postfix;

    static void ReadColumns(TableAdChannelPostfix& row, const Json& cell);
};

} // namespace Framework::Tables
