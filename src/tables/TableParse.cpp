// The parse functions of composite cells. Splitting keeps empty pieces and trims nothing; integers
// are decimal digits with an optional sign, blanks around them allowed.
#include "src/tables/Table.h"
#include "src/tables/TableError.h"
#include "src/tables/TableLog.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

using Framework::Tables::TableError;
using Framework::Tables::TableLog;

// Always returns at least one piece: empty text gives one empty piece, and "1,,2" gives "1", ""
// and "2". The pieces are views into the given text, so that text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Gives nothing for empty, malformed or out-of-range text and leaves the choice between a default
// and an error to the caller. One sign is allowed, directly before the digits: " -5 " gives -5,
// while "- 5" and "+-5" are rejected.
std::optional<int> TryParseInt(std::string_view piece) {
    std::string_view text = Trim(piece);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so value stays small enough that the next multiplication
        // cannot overflow however long the text is. The limit is one above the int maximum because
        // 2147483648 is needed to form the minimum.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    // Now that the sign is known, "-2147483648" passes and "2147483648" is rejected.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

// For cells where a bad number must stop the load; the message names the parse function, the bad
// piece and the whole cell.
int ParseIntStrict(std::string_view piece, const char* function, std::string_view whole) {
    if (auto value = TryParseInt(piece)) return *value;
    throw TableError(std::string("Table.") + function + " invalid integer \"" + std::string(piece) +
                     "\" in: " + std::string(whole));
}

std::optional<float> TryParseFloat(std::string_view piece) {
    std::string_view text = Trim(piece);
    bool negative = false;
    // std::from_chars does not accept a leading plus, so the sign is taken off by hand.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Requires a digit or a point next, which rules out a second sign as well as "inf" and "nan",
    // both of which from_chars would read.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) {
        return std::nullopt;
    }
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test rejects trailing characters, so "1.5x" fails instead of giving 1.5; a value too
    // large for a float, such as "1e99", fails through the error code.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

bool IsEmpty(const Table::Cell& str) {
    return !str || str->empty();
}

// The items of a key-colon-value cell that have both sides, logging the ones that do not.
template <class Store> void ForEachPair(std::string_view whole, const char* function, Store&& store) {
    for (std::string_view item : Split(whole, ',')) {
        auto pieces = Split(item, ':');
        // Both sides must be non-empty, and pieces after the second are ignored: "a:b:c" stores a
        // with b. A bad item is logged with the whole cell and skipped, and the rest still load.
        if (pieces.size() < 2 || pieces[0].empty() || pieces[1].empty()) {
            TableLog::Error(std::string("Table.") + function +
                            " parse error ,string format invalid: " + std::string(whole));
            continue;
        }
        store(pieces[0], pieces[1]);
    }
}

} // namespace

// Matches exactly these spellings; null, "True" and " true" are all false.
bool Table::string2Bool(Cell str) {
    return str && (*str == "1" || *str == "TRUE" || *str == "true");
}

// A null or empty cell gives an empty list, not a list with one empty string as Split would.
std::vector<std::string> Table::string2ArrayString(Cell str) {
    std::vector<std::string> result;
    if (IsEmpty(str)) return result;
    for (std::string_view piece : Split(*str, ','))
        result.emplace_back(piece);
    return result;
}

std::vector<int> Table::string2ArrayInt(Cell str) {
    std::vector<int> result;
    // A bad piece becomes 0 rather than being dropped, so later entries keep their positions:
    // "1,x,3" gives 1, 0, 3.
    for (const std::string& piece : string2ArrayString(str))
        result.push_back(TryParseInt(piece).value_or(0));
    return result;
}

std::vector<float> Table::string2ArrayFloat(Cell str) {
    std::vector<float> result;
    for (const std::string& piece : string2ArrayString(str)) {
        // Same rule as for integers: an unreadable piece holds its place as 0.
        result.push_back(TryParseFloat(piece).value_or(0.0f));
    }
    return result;
}

Int2 Table::string2Int2(Cell str) {
    Int2 value(0, 0);
    if (IsEmpty(str)) return value;
    auto pieces = Split(*str, ':');
    // Exactly two pieces are needed, otherwise both fields stay 0: "3:4:5" gives (0, 0). Within a
    // pair each side falls back alone, so "3:x" gives (3, 0).
    if (pieces.size() == 2) {
        value.field1 = TryParseInt(pieces[0]).value_or(0);
        value.field2 = TryParseInt(pieces[1]).value_or(0);
    }
    return value;
}

// Stricter than the other dictionary parsers. An item without a colon is logged and skipped, but a
// side that is not an integer, even an empty one, throws TableError and abandons the whole cell:
// "1:2,5" gives one entry, while "1:2,3:x" throws.
Framework::Tables::IntIntDic Table::string2Dic_int_int(Cell str) {
    Framework::Tables::IntIntDic result;
    if (IsEmpty(str)) return result;
    const std::string_view whole = *str;
    for (std::string_view item : Split(whole, ',')) {
        auto pieces = Split(item, ':');
        if (pieces.size() < 2) {
            TableLog::Error("Table.string2Dic_int_int parse error ,string format invalid: " +
                            std::string(whole));
            continue;
        }
        int key = ParseIntStrict(pieces[0], "string2Dic_int_int", whole);
        int value = ParseIntStrict(pieces[1], "string2Dic_int_int", whole);
        result.Set(key, value);
    }
    return result;
}

Framework::Tables::StringStringDic Table::string2Dic_string_string(Cell str) {
    Framework::Tables::StringStringDic result;
    if (IsEmpty(str)) return result;
    // Keys and values are kept untrimmed, so blanks around a key become part of it.
    ForEachPair(*str, "string2Dic_string_string", [&](std::string_view key, std::string_view value) {
        result.Set(std::string(key), std::string(value));
    });
    return result;
}

Framework::Tables::StringIntDic Table::string2Dic_string_int(Cell str) {
    Framework::Tables::StringIntDic result;
    if (IsEmpty(str)) return result;
    ForEachPair(*str, "string2Dic_string_int", [&](std::string_view key, std::string_view value) {
        // A value that is not an integer drops its pair without a log line: "a:1,b:x" gives just a
        // with 1.
        if (auto number = TryParseInt(value)) result.Set(std::string(key), *number);
    });
    return result;
}

// An empty cell gives no triangle, which differs from a triangle of zeros. Otherwise missing or
// unreadable parts stay 0 and extra parts are ignored: "1:2" gives (1, 2, 0), and "1:x:3" gives
// (1, 0, 3) with an error logged.
std::optional<Framework::Tables::IntTriangle> Table::string2Triangle_int_int_int(Cell str) {
    if (IsEmpty(str)) return std::nullopt;
    Framework::Tables::IntTriangle triangle(0, 0, 0);
    auto pieces = Split(*str, ':');
    int* fields[] = {&triangle.V1, &triangle.V2, &triangle.V3};
    for (std::size_t i = 0; i < 3 && i < pieces.size(); ++i) {
        if (auto value = TryParseInt(pieces[i])) {
            *fields[i] = *value;
        } else {
            TableLog::Error("Table.string2Triangle_int_int_int parse error ,string format invalid: " +
                            std::string(*str));
        }
    }
    return triangle;
}

Framework::Tables::TriangleList Table::string2List_Triangle_int_int_int(Cell str) {
    Framework::Tables::TriangleList result;
    if (IsEmpty(str)) return result;
    const std::string_view whole = *str;
    for (std::string_view item : Split(whole, ',')) {
        try {
            // An empty item is pushed as an empty entry, so "1:2:3,,4:5:6" gives three entries and
            // readers must check each one before use.
            result.push_back(string2Triangle_int_int_int(item));
        } catch (const std::exception&) {
            TableLog::Error("Table.string2List_Triangle_int_int_int parse error ,string format invalid: " +
                            std::string(whole));
        }
    }
    return result;
}
