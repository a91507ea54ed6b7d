/*
 * Both functions walk the text with ForEach; Prefix copies the original bytes, so malformed ones
 * within the count pass through unchanged.
 */
#include "src/app/Utf8.h"

namespace Utf8 {

size_t Length(std::string_view text) {
    size_t n = 0;
    ForEach(text, [&](char32_t, std::string_view) { ++n; });
    return n;
}

std::string Prefix(std::string_view text, size_t count) {
    std::string out;
    size_t n = 0;
    ForEach(text, [&](char32_t, std::string_view bytes) {
        if (n++ < count) out.append(bytes);
    });
    return out;
}

} // namespace Utf8
