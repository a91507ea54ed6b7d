/*
 * Turns the argument list into a ServerOptions, starting from the struct's defaults and
 * overwriting them flag by flag from left to right, so a repeated flag keeps its last value. The
 * first problem ends parsing with a message and no options. Rules that involve several flags are
 * checked after the loop, which makes the order of the flags irrelevant.
 */
#include "server/ServerOptions.h"

#include <charconv>
#include <cstring>

namespace Server {

namespace {
// The whole text must be one decimal number: "80x", " 80", "+80" and "" all fail. The range is
// tested after the conversion, so "70000" for a port is already in `out` when this returns false;
// the caller then drops the options altogether.
bool ParseInt(const char* text, int& out, int low, int high) {
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end && text != end && out >= low && out <= high;
}
} // namespace

const char* ServerOptions::Usage() {
    return "usage: lantervale-server [--host H] [--port N] [--db PATH] [--content DIR] [--gift-codes FILE]\n"
           "                         [--new-player FILE] [--port-file FILE] [--debug [--fault MODE] "
           "[--fault-every N]]\n"
           "  MODE: delay=MS | status=500 | drop | garbage (on every Nth gateway call; --debug only)\n";
}

std::optional<ServerOptions> ServerOptions::Parse(int argc, const char* const* argv, std::string& error) {
    ServerOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Takes the next argument whatever it looks like and moves `i` onto it, so the loop does
        // not read the value as a flag.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = flag + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (flag == "--host") {
            if (!value(options.Host)) return std::nullopt;
        } else if (flag == "--port") {
            if (!value(text)) return std::nullopt;
            if (!ParseInt(text.c_str(), options.Port, 0, 65535)) {
                error = "--port wants 0 to 65535, not " + text;
                return std::nullopt;
            }
        } else if (flag == "--db") {
            if (!value(options.Db)) return std::nullopt;
        } else if (flag == "--content") {
            if (!value(options.Content)) return std::nullopt;
        } else if (flag == "--gift-codes") {
            if (!value(options.GiftCodes)) return std::nullopt;
        } else if (flag == "--new-player") {
            if (!value(options.NewPlayer)) return std::nullopt;
        } else if (flag == "--port-file") {
            if (!value(options.PortFile)) return std::nullopt;
        } else if (flag == "--debug") {
            options.Debug = true;
        } else if (flag == "--fault") {
            if (!value(options.Fault)) return std::nullopt;
        } else if (flag == "--fault-every") {
            if (!value(text)) return std::nullopt;
            if (!ParseInt(text.c_str(), options.FaultEvery, 1, 1000000)) {
                error = "--fault-every wants a positive number, not " + text;
                return std::nullopt;
            }
        } else if (flag == "--help" || flag == "-h") {
            // Help leaves by the same route as a mistake: no options, with the usage text as the
            // message.
            error = Usage();
            return std::nullopt;
        } else {
            error = "unknown flag " + flag;
            return std::nullopt;
        }
    }
    if (!options.Fault.empty() && !options.Debug) {
        error = "--fault is only taken with --debug";
        return std::nullopt;
    }
    // The plan itself is thrown away; this only proves that the text parses. main repeats the call
    // with the same two values and dereferences the result without a check, so this test must
    // stay.
    if (!options.Fault.empty() && !FaultPlan::Parse(options.Fault, options.FaultEvery)) {
        error = "unknown fault mode " + options.Fault;
        return std::nullopt;
    }
    return options;
}

} // namespace Server
