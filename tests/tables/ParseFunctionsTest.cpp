/*
 * Pins down how the parsers for compound table cells treat good, empty and malformed text. Each
 * parser has its own answer to a bad piece: some read it as 0, some skip the item, some log an
 * error and one throws. The tests therefore check the value together with the number of logged
 * errors, since table content may depend on either.
 */
#include "TableTestSupport.h"

#include "src/tables/TableError.h"

using Framework::Tables::IntIntDic;
using Framework::Tables::IntTriangle;
using Framework::Tables::StringIntDic;
using Framework::Tables::StringStringDic;
using Framework::Tables::TableError;

class ParseFunctions : public TableTest {};

// Only the exact spellings "1", "TRUE" and "true" count; mixed case or a leading space reads as
// false.
TEST_F(ParseFunctions, Bool) {
    struct Case {
        std::optional<std::string> text;
        bool expected;
    } cases[] = {{"1", true},  {"TRUE", true}, {"true", true},        {"True", false},  {"tRUE", false},
                 {"0", false}, {"", false},    {std::nullopt, false}, {" true", false}, {"yes", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Table::string2Bool(c.text), c.expected) << c.text.value_or("<null>");
}

// Empty pieces keep their position, so "1,,x,4" still has four entries and later indexes do not
// shift. Pieces that are no number become 0 without a log line.
TEST_F(ParseFunctions, Arrays) {
    EXPECT_EQ(Table::string2ArrayString("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(Table::string2ArrayString(std::nullopt).empty());
    EXPECT_TRUE(Table::string2ArrayString("").empty());
    EXPECT_EQ(Table::string2ArrayInt("1,,x,4"), (std::vector<int>{1, 0, 0, 4}));
    // Spaces around a number are accepted, but one too large for int becomes 0 instead of stopping
    // at the limit.
    EXPECT_EQ(Table::string2ArrayInt(" 2 ,-3,99999999999"), (std::vector<int>{2, -3, 0}));
    EXPECT_TRUE(Table::string2ArrayInt("").empty());
    EXPECT_EQ(Table::string2ArrayFloat("1.5,,x,-2"), (std::vector<float>{1.5f, 0.0f, 0.0f, -2.0f}));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

// There must be exactly two pieces: "3" and "1:2:3" both give 0, 0. With two pieces each converts
// on its own, so "3:x" keeps the 3.
TEST_F(ParseFunctions, Int2) {
    struct Case {
        std::optional<std::string> text;
        int f1, f2;
    } cases[] = {{"3:4", 3, 4},   {"3:x", 3, 0}, {"3", 0, 0},
                 {"1:2:3", 0, 0}, {"", 0, 0},    {std::nullopt, 0, 0}};
    for (const auto& c : cases) {
        Int2 value = Table::string2Int2(c.text);
        EXPECT_EQ(value.field1, c.f1) << c.text.value_or("<null>");
        EXPECT_EQ(value.field2, c.f2) << c.text.value_or("<null>");
    }
}

TEST_F(ParseFunctions, DicIntIntKeepsLaterValueAndSkipsItemsWithoutColon) {
    IntIntDic a = Table::string2Dic_int_int("1:10,2:20,1:30");
    EXPECT_EQ(a, (IntIntDic{{1, 30}, {2, 20}}));
    EXPECT_EQ(a.begin()->first, 1) << "a replaced key keeps its place";

    // The empty item between the commas has no colon, so it is skipped with one error that quotes
    // the whole cell; the items around it are kept.
    IntIntDic b = Table::string2Dic_int_int("1:10,,2:20");
    EXPECT_EQ(b, (IntIntDic{{1, 10}, {2, 20}}));
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("Table.string2Dic_int_int parse error ,string format invalid: 1:10,,2:20"));

    EXPECT_EQ(Table::string2Dic_int_int("5:6:7"), (IntIntDic{{5, 6}})) << "further pieces are ignored";
    EXPECT_TRUE(Table::string2Dic_int_int(std::nullopt).empty());
    EXPECT_TRUE(Table::string2Dic_int_int("").empty());
}

// A bad number raises here, also when it is only too large, and an earlier good pair such as 1:2
// does not save the call.
TEST_F(ParseFunctions, DicIntIntRaisesOnPiecesThatAreNoIntegers) {
    for (const char* text : {"1:", "a:2", "1:2,3:b", "1:99999999999"}) {
        EXPECT_THROW(Table::string2Dic_int_int(text), TableError) << text;
    }
}

TEST_F(ParseFunctions, DicStringString) {
    EXPECT_EQ(Table::string2Dic_string_string("a:1,b:2,a:3"), (StringStringDic{{"a", "3"}, {"b", "2"}}));
    // An item needs both a key and a value. ":2", "c:" and "d" are dropped with one error each,
    // which makes the three counted below.
    EXPECT_EQ(Table::string2Dic_string_string("a:1,:2,c:,d"), (StringStringDic{{"a", "1"}}));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3);
    EXPECT_TRUE(
        log.Contains("Table.string2Dic_string_string parse error ,string format invalid: a:1,:2,c:,d"));
}

// A value that is no integer (b:x) drops its item without a trace, while an empty one (c:) is
// logged.
TEST_F(ParseFunctions, DicStringIntSkipsBadValuesSilently) {
    EXPECT_EQ(Table::string2Dic_string_int("a:1,b:x,c:"), (StringIntDic{{"a", 1}}));
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1) << "only the item with the empty value is logged";
    EXPECT_TRUE(log.Contains("Table.string2Dic_string_int parse error ,string format invalid: a:1,b:x,c:"));
}

// Absent pieces are filled with 0 and a fourth is ignored. Empty text gives no triangle at all,
// which differs from a triangle of zeros.
TEST_F(ParseFunctions, Triangles) {
    EXPECT_EQ(Table::string2Triangle_int_int_int("1:2:3"), IntTriangle(1, 2, 3));
    EXPECT_EQ(Table::string2Triangle_int_int_int("7"), IntTriangle(7, 0, 0));
    EXPECT_EQ(Table::string2Triangle_int_int_int("1:2:3:4"), IntTriangle(1, 2, 3));
    EXPECT_EQ(Table::string2Triangle_int_int_int(""), std::nullopt);
    EXPECT_EQ(Table::string2Triangle_int_int_int(std::nullopt), std::nullopt);
    EXPECT_EQ(Table::string2Triangle_int_int_int("x:y:5"), IntTriangle(0, 0, 5));
    // The two errors come from x and y in the last text; the short and empty texts log nothing.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2) << "each failing piece is logged on its own";
}

// The empty middle item holds its place as none, so the third item stays at index 2. Only the x in
// that item is logged.
TEST_F(ParseFunctions, TriangleListKeepsEmptyItemsAsNone) {
    auto list = Table::string2List_Triangle_int_int_int("1:2:3,,4:x:6");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], IntTriangle(1, 2, 3));
    EXPECT_EQ(list[1], std::nullopt);
    EXPECT_EQ(list[2], IntTriangle(4, 0, 6));
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1);
    const std::string& line = log.Lines().back().text;
    EXPECT_EQ(line.substr(line.size() - 5), "4:x:6");
    EXPECT_TRUE(Table::string2List_Triangle_int_int_int("").empty());
}
