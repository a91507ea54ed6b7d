/*
 * Scans left to right and copies the pieces into owned strings: "a,,b" split at "," gives "a" and
 * "b", with None also the empty piece between them.
 */
#include "src/app/StringUtils.h"

namespace Tavrin::Scripts::Common {

std::vector<std::string> StringUtils::Split(std::string_view value, std::string_view separator,
                                            StringSplitOptions options) {
    std::vector<std::string> out;
    if (value.empty()) return out;
    auto keep = [&](std::string_view piece) {
        if (!piece.empty() || options == StringSplitOptions::None) out.emplace_back(piece);
    };
    // Searching for an empty separator would match at start without advancing, looping forever.
    if (separator.empty()) {
        keep(value);
        return out;
    }
    size_t start = 0;
    for (size_t at; (at = value.find(separator, start)) != std::string_view::npos;
         start = at + separator.size())
        keep(value.substr(start, at - start));
    keep(value.substr(start));
    return out;
}

} // namespace Tavrin::Scripts::Common
