// lv_bundler: packs the content folder into bundles and writes the version file.
//   lv_bundler --config FILE --content DIR --out DIR [--depfile FILE] [--verbose]
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/bundler/BundleBuilder.h"

int main(int argc, char** argv) {
    Bundler::BundleBuilder::Options options;
    bool verbose = false;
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
        else if (arg == "--verbose")
            verbose = true;
        else {
            std::fprintf(stderr, "lv_bundler: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    if (options.ConfigFile.empty() || options.ContentFolder.empty() || options.OutFolder.empty()) {
        std::fprintf(
            stderr, "usage: lv_bundler --config FILE --content DIR --out DIR [--depfile FILE] [--verbose]\n");
        return 2;
    }
    Bundler::BundleBuilder builder(options);
    const bool ok = builder.Run();
    // Assets that nothing can load are always worth a line; configured folders that do not exist yet
    // (content still to come) only on request.
    for (const Bundler::BundleBuilder::Note& note : builder.Notes())
        if (verbose || note.Important) std::fprintf(stderr, "lv_bundler: note: %s\n", note.Text.c_str());
    for (const std::string& error : builder.Errors())
        std::fprintf(stderr, "lv_bundler: error: %s\n", error.c_str());
    return ok ? 0 : 1;
}
