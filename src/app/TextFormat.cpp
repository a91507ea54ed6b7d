/*
 * Expands a format text with numbered items such as "{0,5:D3}" into a string. Composite walks the
 * text once, copying plain characters and parsing each item into index, alignment and format;
 * ApplyFormatString then renders the argument, and Composite pads the result. A malformed item or
 * an index beyond the arguments throws FormatError, while a format that does not suit the argument
 * falls back to its plain text.
 */
#include "src/app/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace TextFormat {
namespace {

std::string ApplyFormatString(const Arg& arg, std::string_view spec) {
    if (spec.empty()) return arg.text;
    const char kind = static_cast<char>(spec[0] & ~0x20); // upper case
    // Stays -1 when the spec is a letter alone, which lets F fall back to two decimals: 1.5 gives
    // "1.50".
    int digits = -1;
    if (spec.size() > 1) {
        int n = 0;
        auto [p, ec] = std::from_chars(spec.data() + 1, spec.data() + spec.size(), n);
        // The whole rest of the spec must be a number; "D3x" yields the plain text.
        if (ec != std::errc() || p != spec.data() + spec.size()) return arg.text;
        digits = n;
    }
    if (kind == 'D' && arg.integer) {
        long long v = *arg.integer;
        std::string s = std::to_string(v < 0 ? -v : v);
        // Zeros are added before the sign, so the digit count excludes it: -5 with D3 gives
        // "-005".
        if (digits > 0 && static_cast<int>(s.size()) < digits) s.insert(0, digits - s.size(), '0');
        return v < 0 ? "-" + s : s;
    }
    if (kind == 'X' && arg.integer) {
        char buf[32];
        // A negative value prints as its 64-bit two's complement, so -1 gives sixteen F digits;
        // the case of the letter picks the case of the digits.
        std::snprintf(buf, sizeof buf, (spec[0] == 'x') ? "%llx" : "%llX",
                      static_cast<unsigned long long>(*arg.integer));
        std::string s = buf;
        if (digits > 0 && static_cast<int>(s.size()) < digits) s.insert(0, digits - s.size(), '0');
        return s;
    }
    if (kind == 'F' && (arg.real || arg.integer)) {
        double v = arg.real ? *arg.real : static_cast<double>(*arg.integer);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", digits < 0 ? 2 : digits, v);
        return buf;
    }
    return arg.text;
}

} // namespace

std::string RealToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, p);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

std::string Composite(std::string_view format, const std::vector<Arg>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Outside an item a closing brace must be doubled; a single one throws.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormatError();
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first closing brace ends the item, so a format cannot contain one.
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) throw FormatError();
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The format is cut off before the comma is looked for, so a comma inside it is not taken
        // for an alignment.
        if (auto colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (auto comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ')
                a.remove_prefix(1);
            auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), alignment);
            if (ec != std::errc() || p != a.data() + a.size()) throw FormatError();
            item = item.substr(0, comma);
        }
        // Spaces are allowed after the index but not before it: "{0 ,5}" parses, "{ 0}" throws.
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        size_t index = 0;
        auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
        if (item.empty() || ec != std::errc() || p != item.data() + item.size()) throw FormatError();
        if (index >= args.size()) throw FormatError();
        std::string text = ApplyFormatString(args[index], spec);
        // The sign only picks the side: for "ab", 5 puts three spaces in front and -5 puts them
        // behind. Longer text is never cut.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            if (alignment > 0)
                text.insert(0, width - text.size(), ' ');
            else
                text.append(width - text.size(), ' ');
        }
        out += text;
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}

} // namespace TextFormat
