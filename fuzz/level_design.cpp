// Level design files, checked against the shipped element table: a file is either refused with the
// field that is wrong, or read into a design that passes the same validation the reader applies.
#include "support/FuzzSupport.h"

#include <string>

#include "src/board/design/LevelDesignReader.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"

namespace {

const Match3::LevelDesignCatalog& Catalog() {
    static const Match3::LevelDesignCatalog catalog = [] {
        using Framework::Tables::TableTool;
        TableTool::SetContentRoot(std::string(LV_SOURCE_DIR) + "/content");
        TableTool::SetTextSource({});
        TableTool::SetChannelSource({}, {});
        Table::Inited = true;
        return Match3::LevelDesignCatalog::FromTables();
    }();
    return catalog;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const Match3::LevelDesignCatalog& catalog = Catalog();
    Match3::LevelDesignReadResult read = Match3::ReadLevelDesign(Fuzz::Text(data, size), catalog);
    if (!read) {
        Fuzz::Expect(!read.error.empty(), "a refused level says what is wrong");
        (void)Match3::LevelDesignErrorLine(1, read.error);
        return 0;
    }
    const std::string again = Match3::ValidateLevelDesign(*read.design, catalog);
    Fuzz::Expect(again.empty(), "a level that was read passes validation", again);
    return 0;
}
