#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What the command line asked for. Flags the engine does not know are kept by name, so the game
// layer can read its own (e.g. "--server URL").
struct LaunchOptions {
    bool headless = false;
    int frames = -1;     // quit after this many frames (-1: no limit)
    double seconds = -1; // quit after this much (virtual or real) time
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string screenshot;
    // Limits for reading JSON documents (see JsonLimits); unset keeps the defaults.
    std::optional<std::size_t> jsonMaxBytes;
    std::optional<int> jsonMaxDepth;
    std::string inputScript; // --input-script FILE: steps that drive the run (see InputScript)
    std::map<std::string, std::string, std::less<>> extra;
    std::vector<std::string> errors;

    static LaunchOptions Parse(int argc, const char* const* argv);
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }
};

} // namespace Engine
