// lv_bundler: packs the content folder into bundles and writes the version file.
//   lv_bundler --config FILE --content DIR --out DIR [--depfile FILE]
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/bundler/BundleBuilder.h"

int main(int argc, char** argv) {
    Bundler::BundleBuilder::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--config" && hasValue)
            options.ConfigFile = argv[++i];
        else if (arg == "--content" && hasValue)
            options.ContentFolder = argv[++i];
        else if (arg == "--out" && hasValue)
            options.OutFolder = argv[++i];
        else if (arg == "--depfile" && hasValue)
            options.DepFile = argv[++i];
        else {
            std::fprintf(stderr, "lv_bundler: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (options.ConfigFile.empty() || options.ContentFolder.empty() || options.OutFolder.empty()) {
        std::fprintf(stderr, "usage: lv_bundler --config FILE --content DIR --out DIR [--depfile FILE]\n");
        return 2;
    }
    Bundler::BundleBuilder builder(options);
    const bool ok = builder.Run();
    for (const std::string& note : builder.Notes())
        std::fprintf(stderr, "lv_bundler: note: %s\n", note.c_str());
    for (const std::string& error : builder.Errors())
        std::fprintf(stderr, "lv_bundler: error: %s\n", error.c_str());
    return ok ? 0 : 1;
}
