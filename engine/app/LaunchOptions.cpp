/*
 * Turns the command line into a LaunchOptions, collecting problems in errors instead of stopping
 * at the first. Parse splits each flag into a name and an optional value, checks those it knows
 * and files the rest under extra, where Get finds them.
 */
#include "engine/app/LaunchOptions.h"

#include <charconv>

namespace Engine {
namespace {
// The whole string must be the number: "12x", an empty string and a value too large for T are
// refused. A refusal may still have written to out, as with the 12 of "12x".
template <class T> bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
} // namespace

LaunchOptions LaunchOptions::Parse(int argc, const char* const* argv) {
    LaunchOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0) {
            o.errors.push_back("unexpected argument '" + arg + "'");
            continue;
        }
        std::string name = arg.substr(2), value;
        bool hasValue = false;
        // Only the first '=' splits, so "--server=a=b" has the value "a=b".
        if (auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        } else if (i + 1 < argc && std::string_view(argv[i + 1]).rfind("--", 0) != 0) {
            // The next argument is consumed as the value unless it starts with "--". "--frames -5"
            // therefore reads -5, which is then refused as negative; a value that itself starts
            // with "--" has to be joined with '='.
            value = argv[++i];
            hasValue = true;
        }
        auto need = [&](const char* what) {
            if (!hasValue) o.errors.push_back("--" + name + " needs " + what);
            return hasValue;
        };
        if (name == "headless") {
            o.headless = true;
            if (hasValue) o.errors.push_back("--headless takes no value");
        } else if (name == "frames") {
            if (need("a frame count") && (!ParseNumber(value, o.frames) || o.frames < 0))
                o.errors.push_back("--frames: bad count '" + value + "'");
        } else if (name == "seconds") {
            if (need("a number of seconds")) {
                char* end = nullptr;
                o.seconds = std::strtod(value.c_str(), &end);
                if (!end || *end || o.seconds < 0) o.errors.push_back("--seconds: bad value '" + value + "'");
            }
        } else if (name == "seed") {
            uint64_t s = 0;
            if (need("a number") && ParseNumber(value, s))
                o.seed = s;
            else if (hasValue)
                o.errors.push_back("--seed: bad value '" + value + "'");
        } else if (name == "data") {
            if (need("a folder")) o.dataDir = value;
        } else if (name == "screenshot") {
            if (need("a file path")) o.screenshot = value;
        } else if (name == "json-max-bytes") {
            // Parsed into a local so that a refused size leaves the limit unset. The second branch
            // tests hasValue because a missing value, already reported by need, also lands there.
            std::size_t n = 0;
            if (need("a number of bytes") && (!ParseNumber(value, n) || n == 0))
                o.errors.push_back("--json-max-bytes: bad size '" + value + "'");
            else if (hasValue)
                o.jsonMaxBytes = n;
        } else if (name == "json-max-depth") {
            int n = 0;
            if (need("a nesting depth") && (!ParseNumber(value, n) || n <= 0))
                o.errors.push_back("--json-max-depth: bad depth '" + value + "'");
            else if (hasValue)
                o.jsonMaxDepth = n;
        } else if (name == "input-script") {
            if (need("a script file")) o.inputScript = value;
        } else {
            // A flag without a value is stored with an empty string, so Has still finds it; a
            // repeated flag keeps its last value.
            o.extra[name] = value;
        }
    }
    return o;
}

std::optional<std::string> LaunchOptions::Get(std::string_view name) const {
    auto it = extra.find(name);
    if (it == extra.end()) return std::nullopt;
    return it->second;
}

} // namespace Engine
