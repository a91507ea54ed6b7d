// Dialog scripts: any content of a dialog row is cut into sections, its script errors logged and the
// rest kept; an answer dialog plays a variant for any answer index; sections past the end are none.
#include "support/FuzzSupport.h"

#include <string>

#include "src/lobby/story/DialogBo.h"
#include "src/tables/DialogTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    Framework::Tables::TableDialog row;
    row.Id = std::string("fuzz");
    row.Content = std::string(Fuzz::Text(data, size));
    DialogBo dialog(&row);
    auto walk = [&] {
        for (size_t i = 0; i < dialog.Sections().size(); ++i)
            Fuzz::Expect(dialog.GetSection(i) != nullptr, "every section can be had");
        Fuzz::Expect(dialog.GetSection(dialog.Sections().size()) == nullptr, "no section past the end");
    };
    walk();
    if (dialog.IsAnswer()) {
        for (int answer : {0, 1, 2, -1, 1000}) {
            dialog.ParseByAnswer(answer);
            walk();
            dialog.Reset();
        }
    }
    (void)DialogBo::IsMarkupColor(*row.Content);
    return 0;
}
