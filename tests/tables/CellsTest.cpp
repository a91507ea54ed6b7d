/*
 * Checks how single JSON values turn into the ints and optional texts of a table row, first by
 * direct conversion, then by key lookup in a row. Cases are written as JSON text, so a quoted
 * number reaches the conversion as a string.
 */
#include "src/tables/Cells.h"

#include "TableTestSupport.h"

#include <climits>

using Framework::Tables::Json;
namespace Cells = Framework::Tables::Cells;

// Fractions are cut towards zero, so -3.9 gives -3. A string has to be numeric as a whole: "12abc"
// gives 0, not 12. Numbers outside int stop at its limits.
TEST(Cells, IntConversion) {
    struct Case {
        const char* json;
        int expected;
    } cases[] = {
        {"12", 12},       {"3.9", 3},       {"-3.9", -3},      {"\"12\"", 12},     {"\" 7 \"", 7},
        {"\"-4.5\"", -4}, {"\"+8\"", 8},    {"\"abc\"", 0},    {"\"12abc\"", 0},   {"\"\"", 0},
        {"\"inf\"", 0},   {"\"nan\"", 0},   {"true", 0},       {"false", 0},       {"null", 0},
        {"[1]", 0},       {"{\"a\":1}", 0}, {"1e12", INT_MAX}, {"-1e12", INT_MIN}, {"9999999999", INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cells::ToInt(Json::parse(c.json)), c.expected) << c.json;
    }
}

// An empty string stays a text, while null, arrays and objects give none.
TEST(Cells, TextConversion) {
    struct Case {
        const char* json;
        std::optional<std::string> expected;
    } cases[] = {
        {"\"abc\"", "abc"},     {"\"\"", ""},          {"12", "12"},
        {"3.5", "3.5"},         {"true", "true"},      {"false", "false"},
        {"null", std::nullopt}, {"[1]", std::nullopt}, {"{}", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cells::ToText(Json::parse(c.json)), c.expected) << c.json;
    }
}

TEST(Cells, MissingKeysAndNonObjectRows) {
    Json row = Json::parse(R"({"Id":5,"Name":"x"})");
    EXPECT_EQ(Cells::Int(row, "Missing"), 0);
    EXPECT_EQ(Cells::Str(row, "Missing"), std::nullopt);
    EXPECT_EQ(Cells::Int(row, "id"), 0) << "keys are case-sensitive";
    EXPECT_EQ(Cells::Int(Json::parse("[5]"), "Id"), 0);
    EXPECT_EQ(Cells::Str(Json::parse("\"text\""), "Name"), std::nullopt);
}
