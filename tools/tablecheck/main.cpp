// tablecheck CONTENT_DIR: checks the shipped tables under CONTENT_DIR/bundles/Table and the text ids
// the templates use; prints one line per broken reference and fails when there is any.
#include "TableCheck.h"

#include "engine/core/Log.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tablecheck CONTENT_DIR\n");
        return 2;
    }
    Engine::Log::SetEchoToStderr(false);
    Tools::TableCheck check(argv[1]);
    auto problems = check.Run();
    for (const auto& line : problems)
        std::printf("tablecheck: %s\n", line.c_str());
    if (!problems.empty()) {
        std::printf("tablecheck: %zu broken reference(s)\n", problems.size());
        return 1;
    }
    std::printf("tablecheck: all tables consistent\n");
    return 0;
}
