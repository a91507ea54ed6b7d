#pragma once
#include <string>
#include <string_view>

// Text helpers counted in characters (code points), so a cut never splits a character.
namespace Utf8 {

// Code points of a UTF-8 text; a malformed byte counts as one.
size_t Length(std::string_view text);
// The first `count` code points.
std::string Prefix(std::string_view text, size_t count);

// Calls f(codePoint, bytes) for each code point; a malformed byte comes as U+FFFD with its one byte.
template <class F> void ForEach(std::string_view s, F&& f) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = n != 0 && i + n <= s.size();
        for (size_t k = 1; ok && k < n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            f(char32_t(0xFFFD), s.substr(i, 1));
            ++i;
            continue;
        }
        f(cp, s.substr(i, n));
        i += n;
    }
}

} // namespace Utf8
