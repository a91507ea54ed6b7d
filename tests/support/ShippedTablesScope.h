#pragma once
#include <string>

#include "src/tables/Table.h"
#include "src/tables/TableTool.h"

namespace TestSupport {

// The game's tables as they ship, read through the default file source for as long as the scope
// lives; the previous content root comes back and the loaded tables are dropped at its end.
class ShippedTablesScope {
public:
    ShippedTablesScope() : m_previousRoot(Framework::Tables::TableTool::ContentRoot()) {
        using Framework::Tables::TableTool;
        TableTool::SetContentRoot(std::string(LV_SOURCE_DIR) + "/content");
        TableTool::SetTextSource({});
        TableTool::SetChannelSource({}, {});
        Table::Inited = true;
        Table::Clear();
    }
    ~ShippedTablesScope() {
        using Framework::Tables::TableTool;
        Table::Clear();
        TableTool::SetChannelSource({}, {});
        TableTool::SetContentRoot(m_previousRoot);
    }
    ShippedTablesScope(const ShippedTablesScope&) = delete;
    ShippedTablesScope& operator=(const ShippedTablesScope&) = delete;

private:
    std::string m_previousRoot;
};

} // namespace TestSupport
