/*
 * Parses table documents and turns loosely typed JSON cells into ints and texts. Int and Str look
 * a key up in a row and pass the cell to ToInt or ToText. Only a document that does not parse
 * raises an error; an unusable cell gives 0 or an absent text, so callers cannot tell a missing
 * number from a real 0.
 */
#include "src/tables/Cells.h"

#include "src/tables/TableError.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace Framework::Tables {

Json ParseDocument(const std::string& fileName, const std::string& text) {
    Engine::JsonParseResult parsed = Engine::ParseJson(text);
    if (!parsed) throw TableError(fileName + ": " + parsed.Error);
    return std::move(parsed.Value);
}

} // namespace Framework::Tables

namespace Framework::Tables::Cells {
namespace {

// Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2. The limits are tested before
// the cast because casting an out-of-range double to int is undefined.
int ClampToInt(double value) {
    if (std::isnan(value)) return 0;
    double t = std::trunc(value);
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

int ClampToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A decimal number with optional sign, fraction and exponent, blanks around it allowed.
std::optional<double> ParseDecimal(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    // The sign is taken off by hand since from_chars does not accept a leading plus. The digit
    // check below then also refuses a second sign, as in "+-5".
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan"; a cell holding those is no number.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) {
        return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" is no number, while " 1e3 " has lost its blanks and
    // gives 1000.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

} // namespace

// Numbers outside the int range stop at the nearest limit, so 3000000000 gives 2147483647 as a
// number or as a string. Booleans, null, arrays and objects give 0.
int ToInt(const Json& value) {
    switch (value.type()) {
    case Json::value_t::number_integer:
        return ClampToInt(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        auto u = value.get<std::uint64_t>();
        // Compared as unsigned, because a large value converted to a signed type first could turn
        // negative and miss the limit.
        return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::numeric_limits<int>::max()
                   : static_cast<int>(u);
    }
    case Json::value_t::number_float:
        return ClampToInt(value.get<double>());
    case Json::value_t::string: {
        auto parsed = ParseDecimal(value.get_ref<const std::string&>());
        return parsed ? ClampToInt(*parsed) : 0;
    }
    default:
        return 0;
    }
}

// Numbers and booleans become their JSON spelling, such as "7" or "true". Null, arrays and objects
// give an absent text, while an empty string stays an empty text.
Text ToText(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string:
        return value.get<std::string>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
    case Json::value_t::boolean:
        return value.dump();
    default:
        return std::nullopt;
    }
}

int Int(const Json& row, const char* key) {
    // A row that is not an object reads like one without the key.
    if (!row.is_object()) return 0;
    auto it = row.find(key);
    return it == row.end() ? 0 : ToInt(*it);
}

Text Str(const Json& row, const char* key) {
    if (!row.is_object()) return std::nullopt;
    auto it = row.find(key);
    return it == row.end() ? std::nullopt : ToText(*it);
}

} // namespace Framework::Tables::Cells
