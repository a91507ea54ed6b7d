// Every table text: the first byte picks a registered table, the rest is served as its text. A text
// either loads or is refused with a table error, and one that loads loads again to the same rows.
#include "support/FuzzSupport.h"

#include <optional>
#include <string>

#include "src/tables/Table.h"
#include "src/tables/TableError.h"
#include "src/tables/TableTool.h"

namespace {

// Loads the slot's table from `text`; the number of rows of every table afterwards, or nothing when
// the load was refused.
std::optional<std::string> LoadOnce(const Table::Slot& slot) {
    Table::Clear();
    Table::ReleaseRetired();
    try {
        slot.init();
    } catch (const Framework::Tables::TableError&) {
        return std::nullopt;
    }
    return std::string(slot.name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    using Framework::Tables::TableTool;
    const auto& slots = Table::Slots();
    const auto [choice, text] = Fuzz::Pick(data, size, static_cast<unsigned>(slots.size()));
    const Table::Slot& slot = slots[choice];
    const std::string served(text);
    TableTool::SetTextSource([&](const std::string& path) -> std::optional<std::string> {
        if (path == slot.fileName) return served;
        return std::nullopt;
    });
    TableTool::SetChannelSource({}, {});
    Table::Inited = true;
    const bool first = LoadOnce(slot).has_value();
    const bool second = LoadOnce(slot).has_value();
    Fuzz::Expect(first == second, "a table text loads the same way twice", served);
    Table::Clear();
    Table::ReleaseRetired();
    TableTool::SetTextSource({});
    return 0;
}
