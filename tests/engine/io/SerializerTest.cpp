/*
 * Exercises the JSON serializer on records that list their members through a macro, on plain
 * values and containers, and on types with hooks of their own. Writing turns each listed member
 * into a key, camel-cased or verbatim by mode; reading matches keys without regard to case and
 * collects errors with the path where they occurred. The record types come first, and the tests
 * then send them both ways or feed in hand-written JSON. The default name mode is shared by the
 * whole process, so the fixture resets it after each test.
 */
#include "engine/io/Serializer.h"

#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace IoTest {

// Enums travel as their numbers, so these values are part of the format and Blue is written as 7.
enum class Colour { Red = 1, Blue = 7 };
// The underlying type sets the accepted range: 200 fits an unsigned char, while 256 must be
// refused.
enum Size : unsigned char { Small = 0, Huge = 200 };

struct Inner {
    int Count = 0;
    std::string Label;
    std::vector<int> Values;
    // Needed for the round-trip checks, and LifeInfo's own defaulted comparison relies on it.
    bool operator==(const Inner&) const = default;
};
// Placed in the record's own namespace, after the type is complete.
LV_SERIALIZABLE(Inner, Count, Label, Values)

struct LifeInfo {
    int LifeUpdateTime = 0;
    std::string Name;
    bool Enabled = false;
    long long BigNumber = 0;
    unsigned Flags = 0;
    float Ratio = 0;
    double Precise = 0;
    Colour Tint = Colour::Red;
    Size Bulk = Small;
    std::vector<int> Ids;
    std::vector<Inner> Items;
    std::map<std::string, int> Counts;
    std::unordered_map<int, std::string> ByLevel;
    std::map<Colour, bool> Seen;
    std::optional<int> Bonus;
    std::optional<Inner> Extra;
    Inner Sub;
    // Holds any JSON as it stands; the names inside it are data and are not renamed.
    Engine::Json Raw;
    std::string URLValue;
    std::string _Uid;
    bool operator==(const LifeInfo&) const = default;
};
// The list, not the struct, decides what is written and in which order. A new member must be added
// here as well, or it is left out of the JSON and comes back with its default.
LV_SERIALIZABLE(LifeInfo, LifeUpdateTime, Name, Enabled, BigNumber, Flags, Ratio, Precise, Tint, Bulk, Ids,
                Items, Counts, ByLevel, Seen, Bonus, Extra, Sub, Raw, URLValue, _Uid)

// A record that keeps its members private and opts in from inside.
class Account {
public:
    // Declaring the other constructor removes the implicit default one, which the tests need to
    // make an object to read into.
    Account() = default;
    Account(std::string uid, int level) : _Uid(std::move(uid)), _Level(level) {}
    bool operator==(const Account&) const = default;

private:
    // Stands inside the class to gain access to the private members, and may name members declared
    // below it.
    LV_SERIALIZABLE_FRIEND(Account, _Uid, _Level)
    std::string _Uid;
    int _Level = 0;
};

namespace Deeper {
// The starting values differ from zero and empty, so a reader that reset missing members would be
// noticed.
struct Defaults {
    int Lives = 5;
    std::string Title = "start";
    std::vector<int> Stars{1, 2};
};
LV_SERIALIZABLE(Defaults, Lives, Title, Stars)
} // namespace Deeper

// A cell coordinate that travels as "x,y", through the hooks a type can provide for its own form.
struct Cell {
    int X = 0, Y = 0;
    bool operator==(const Cell&) const = default;
};
// The hooks live in Cell's namespace, where argument-dependent lookup finds them from the
// serializer's templates. A cell {4, -1} is written as the single string "4,-1".
void LvWriteJson(const Cell& cell, Engine::Json& out, Engine::SerialWriter&) {
    out = std::to_string(cell.X) + "," + std::to_string(cell.Y);
}
// The type is checked first so that get_ref is never asked for a string the value does not hold.
// Both numbers must be converted, and Fail is given only the message: the reader adds the path.
void LvReadJson(const Engine::Json& in, Cell& cell, Engine::SerialReader& reader) {
    if (!in.is_string() ||
        std::sscanf(in.get_ref<const std::string&>().c_str(), "%d,%d", &cell.X, &cell.Y) != 2)
        reader.Fail("expected \"x,y\"");
}

// Uses the hooked type both as a direct member and as a vector element.
struct Board {
    Cell Origin;
    std::vector<Cell> Holes;
};
LV_SERIALIZABLE(Board, Origin, Holes)

struct Empty {};
// A record with no members must still be accepted by the macro; it is written as {}.
LV_SERIALIZABLE(Empty)

struct Base {
    int BaseId = 0;
};
struct Derived : Base {
    std::string Extra;
};
// The base class has no list of its own, so its member is named here like one of the derived
// type's.
LV_SERIALIZABLE(Derived, BaseId, Extra)

template <class T> class Box {
public:
    T Value{};

private:
    // Used inside a class template, the macro serves every Box whose value type can be serialized.
    LV_SERIALIZABLE_FRIEND(Box, Value)
};

} // namespace IoTest

// Sits outside any namespace to show that the macro does not depend on one.
struct GlobalRecord {
    int Value = 0;
};
LV_SERIALIZABLE(GlobalRecord, Value)

namespace {

using Engine::Json;
using Engine::NameMode;
using Engine::Serializer;
using IoTest::LifeInfo;

// Gives each member a value other than its default, so one lost in either direction makes the
// comparison fail.
LifeInfo FullRecord() {
    LifeInfo info;
    info.LifeUpdateTime = 1700000000;
    info.Name = "Lantern 灯";
    info.Enabled = true;
    // The magnitude is 2^53 + 1, which a double cannot hold, so the number has to stay an integer
    // all the way.
    info.BigNumber = -9007199254740993LL;
    // Above the largest 32-bit signed int, so a detour through int would spoil it.
    info.Flags = 4000000000u;
    info.Ratio = 0.1f;
    info.Precise = 2.5e-300;
    info.Tint = IoTest::Colour::Blue;
    info.Bulk = IoTest::Huge;
    info.Ids = {3, 1, 2};
    info.Items = {{1, "a", {}}, {2, "b", {7, 8}}};
    info.Counts = {{"HP", 3}, {"Gold", 10}};
    info.ByLevel = {{20, "twenty"}, {3, "three"}};
    info.Seen = {{IoTest::Colour::Blue, true}};
    info.Bonus = 42;
    info.Extra = IoTest::Inner{9, "extra", {1}};
    info.Sub = {5, "sub", {4, 5, 6}};
    info.Raw = Json::parse(R"({"Keep":["As",{"It":"Is"}]})");
    info.URLValue = "https://example.invalid";
    info._Uid = "u-1";
    return info;
}

// Returns the keys in the order the object holds them, so the checks built on it pin order as well
// as spelling.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

class SerializerTest : public testing::Test {
protected:
    // Runs after failures too, so a test that switched the mode cannot change the output of later
    // ones.
    void TearDown() override { Serializer::SetDefaultMode(NameMode::CamelCase); }
};

TEST_F(SerializerTest, CamelCaseRoundTripKeepsEveryKindOfMember) {
    const LifeInfo original = FullRecord();
    const Json json = Serializer::ToJson(original, NameMode::CamelCase);

    EXPECT_EQ(Keys(json),
              (std::vector<std::string>{"lifeUpdateTime", "name",    "enabled", "bigNumber", "flags",
                                        "ratio",          "precise", "tint",    "bulk",      "ids",
                                        "items",          "counts",  "byLevel", "seen",      "bonus",
                                        "extra",          "sub",     "raw",     "urlValue",  "_Uid"}));
    EXPECT_EQ(Keys(json["items"][0]), (std::vector<std::string>{"count", "label", "values"}));
    // Map keys are data, not member names: never renamed, hash maps written in key order.
    EXPECT_EQ(Keys(json["counts"]), (std::vector<std::string>{"Gold", "HP"}));
    // The order is that of the key text, not the number: "20" comes before "3" because '2' sorts
    // before '3'.
    EXPECT_EQ(Keys(json["byLevel"]), (std::vector<std::string>{"20", "3"}));
    // An enum used as a map key becomes the text of its number.
    EXPECT_EQ(json["seen"], Json::parse(R"({"7":true})"));
    EXPECT_EQ(json["raw"].dump(), R"({"Keep":["As",{"It":"Is"}]})");

    LifeInfo read;
    Engine::SerialResult result = Serializer::FromJson(json, read, NameMode::CamelCase);
    ASSERT_TRUE(result.Ok()) << result.Describe();
    EXPECT_EQ(read, original);

    // The same trip again through text, which also covers printing and parsing.
    LifeInfo fromText;
    ASSERT_TRUE(Serializer::FromString(Serializer::ToString(original, NameMode::CamelCase), fromText));
    EXPECT_EQ(fromText, original);
}

// Fixes the exact text, including how defaults look: empty optionals and raw JSON are written as
// null, empty containers as [] or {}, and no member is skipped for holding its default.
TEST_F(SerializerTest, WireTextOfASmallRecord) {
    LifeInfo info;
    info.LifeUpdateTime = 7;
    info.Ratio = 0.1f;
    info.Tint = IoTest::Colour::Blue;
    info._Uid = "u";
    EXPECT_EQ(
        Serializer::ToString(info, NameMode::CamelCase),
        R"({"lifeUpdateTime":7,"name":"","enabled":false,"bigNumber":0,"flags":0,"ratio":0.1,"precise":0.0,)"
        R"("tint":7,"bulk":0,"ids":[],"items":[],"counts":{},"byLevel":{},"seen":{},"bonus":null,)"
        R"("extra":null,"sub":{"count":0,"label":"","values":[]},"raw":null,"urlValue":"","_Uid":"u"})");
}

TEST_F(SerializerTest, VerbatimModeWritesNamesAsTheyStand) {
    const Json json = Serializer::ToJson(FullRecord(), NameMode::Verbatim);
    EXPECT_EQ(Keys(json).front(), "LifeUpdateTime");
    EXPECT_TRUE(json.contains("URLValue"));
    EXPECT_TRUE(json.contains("_Uid"));
    // The mode reaches nested records as well, not just the outermost one.
    EXPECT_EQ(Keys(json["Sub"]), (std::vector<std::string>{"Count", "Label", "Values"}));

    LifeInfo read;
    ASSERT_TRUE(Serializer::FromJson(json, read, NameMode::Verbatim));
    EXPECT_EQ(read, FullRecord());
}

TEST_F(SerializerTest, DefaultModeAppliesToCallsWithoutAMode) {
    EXPECT_EQ(Serializer::DefaultMode(), NameMode::CamelCase);
    IoTest::Inner inner{1, "x", {}};
    EXPECT_EQ(Serializer::ToString(inner), R"({"count":1,"label":"x","values":[]})");
    Serializer::SetDefaultMode(NameMode::Verbatim);
    EXPECT_EQ(Serializer::ToString(inner), R"({"Count":1,"Label":"x","Values":[]})");
    // A mode passed to the call wins over the default, which is still Verbatim here.
    EXPECT_EQ(Serializer::ToString(inner, NameMode::CamelCase), R"({"count":1,"label":"x","values":[]})");
}

// The mode matters for writing only: each spelling is read in both modes, down into nested
// records.
TEST_F(SerializerTest, MemberNamesMatchWithoutRegardToCaseInBothModes) {
    for (NameMode mode : {NameMode::CamelCase, NameMode::Verbatim}) {
        for (const char* text : {R"({"lifeUpdateTime":5})", R"({"LIFEUPDATETIME":5})",
                                 R"({"LifeUpdateTime":5})", R"({"lifeupdatetime":5})"}) {
            LifeInfo info;
            ASSERT_TRUE(Serializer::FromString(text, info, mode)) << text;
            EXPECT_EQ(info.LifeUpdateTime, 5) << text;
        }
        LifeInfo info;
        ASSERT_TRUE(Serializer::FromString(R"({"urlvalue":"u","_UID":"x","SUB":{"LABEL":"l"}})", info, mode));
        EXPECT_EQ(info.URLValue, "u");
        EXPECT_EQ(info._Uid, "x");
        EXPECT_EQ(info.Sub.Label, "l");
    }
}

TEST_F(SerializerTest, MissingMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    IoTest::Deeper::Defaults record;
    Engine::SerialResult result =
        Serializer::FromString(R"({"title":"next","unknown":{"deep":[1,2]},"Other":3})", record);
    ASSERT_TRUE(result.Ok()) << result.Describe();
    EXPECT_EQ(record.Lives, 5);
    EXPECT_EQ(record.Title, "next");
    EXPECT_EQ(record.Stars, (std::vector<int>{1, 2}));

    // An empty object names no members, so a filled record passes through unchanged.
    LifeInfo info = FullRecord();
    ASSERT_TRUE(Serializer::FromString("{}", info));
    EXPECT_EQ(info, FullRecord());
}

// Text is an object with one faulty member; Path is where the error must be reported.
struct WrongType {
    const char* Text;
    const char* Path;
};

class WrongTypeTable : public testing::TestWithParam<WrongType> {};

TEST_P(WrongTypeTable, ReportsThePathAndReadsTheRest) {
    LifeInfo info;
    info.LifeUpdateTime = 11;
    // Skipping the opening brace of Text splices its member behind a good one: {"enabled":1}
    // becomes {"name":"kept","enabled":1}.
    const std::string text = std::string(R"({"name":"kept",)") + (GetParam().Text + 1);
    Engine::SerialResult result = Serializer::FromString(text, info, NameMode::CamelCase);
    ASSERT_FALSE(result.Ok()) << text;
    // One fault gives one error; the records and containers around it must not add their own.
    ASSERT_EQ(result.Errors().size(), 1u) << result.Describe();
    EXPECT_EQ(result.FirstPath(), GetParam().Path) << result.Describe();
    EXPECT_EQ(info.Name, "kept");
}

// Paths use the spelling found in the input, hence "$.LIFEUPDATETIME", and a key that is no plain
// identifier goes in brackets, like "a b" or one starting with a digit. Range errors are covered
// as well: 1e300 is too large for a float, 256 for an unsigned char, and the key 99999999999 for
// an int.
INSTANTIATE_TEST_SUITE_P(
    Members, WrongTypeTable,
    testing::Values(WrongType{R"({"lifeUpdateTime":"5"})", "$.lifeUpdateTime"},
                    WrongType{R"({"LIFEUPDATETIME":[]})", "$.LIFEUPDATETIME"},
                    WrongType{R"({"lifeUpdateTime":null})", "$.lifeUpdateTime"},
                    WrongType{R"({"enabled":1})", "$.enabled"}, WrongType{R"({"ratio":"0.5"})", "$.ratio"},
                    WrongType{R"({"ratio":1e300})", "$.ratio"}, WrongType{R"({"ratio":-3.5e38})", "$.ratio"},
                    WrongType{R"({"flags":-1})", "$.flags"}, WrongType{R"({"bulk":256})", "$.bulk"},
                    WrongType{R"({"tint":"Blue"})", "$.tint"}, WrongType{R"({"ids":[1,"x",3]})", "$.ids[1]"},
                    WrongType{R"({"ids":{}})", "$.ids"},
                    WrongType{R"({"sub":{"values":[1,2.5]}})", "$.sub.values[1]"},
                    WrongType{R"({"items":[{},{"count":{}}]})", "$.items[1].count"},
                    WrongType{R"({"counts":{"HP":true}})", "$.counts.HP"},
                    WrongType{R"({"counts":{"a b":"x"}})", R"($.counts["a b"])"},
                    WrongType{R"({"byLevel":{"abc":"x"}})", "$.byLevel.abc"},
                    WrongType{R"({"byLevel":{"99999999999":"x"}})", "$.byLevel[\"99999999999\"]"},
                    WrongType{R"({"bonus":"x"})", "$.bonus"}, WrongType{R"({"sub":[]})", "$.sub"}));

TEST_F(SerializerTest, WrongTypedMemberKeepsItsValue) {
    LifeInfo info;
    info.LifeUpdateTime = 11;
    info.Ids = {1};
    EXPECT_FALSE(Serializer::FromString(R"({"lifeUpdateTime":"5","ids":"none"})", info));
    EXPECT_EQ(info.LifeUpdateTime, 11);
    // Text where an array belongs leaves the old list alone, unlike an array with faulty elements.
    EXPECT_EQ(info.Ids, (std::vector<int>{1}));
}

struct IntegerCase {
    const char* Text;
    bool Ok;
    // Ignored when Ok is false.
    long long Value;
};

class IntegerTable : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerTable, AcceptsWholeNumbersOnly) {
    // A marker that no case produces, so a failed read that still wrote to the target would show.
    int value = -77;
    Engine::SerialResult result = Serializer::FromString(GetParam().Text, value);
    EXPECT_EQ(result.Ok(), GetParam().Ok) << GetParam().Text << ": " << result.Describe();
    EXPECT_EQ(value, GetParam().Ok ? GetParam().Value : -77) << GetParam().Text;
}

// What counts is the value, not the notation: "3.0" and "1e3" are whole and accepted, "3.5" is
// not, and nothing is rounded. The int limits pass and 2147483648, one further, fails. Strings,
// booleans and null are never converted.
INSTANTIATE_TEST_SUITE_P(Int, IntegerTable,
                         testing::Values(IntegerCase{"3", true, 3}, IntegerCase{"-3", true, -3},
                                         IntegerCase{"3.0", true, 3}, IntegerCase{"-2.0", true, -2},
                                         IntegerCase{"1e3", true, 1000},
                                         IntegerCase{"2147483647", true, 2147483647},
                                         IntegerCase{"-2147483648", true, -2147483648LL},
                                         IntegerCase{"3.5", false, 0}, IntegerCase{"-0.5", false, 0},
                                         IntegerCase{"2147483648", false, 0}, IntegerCase{"1e20", false, 0},
                                         IntegerCase{"\"3\"", false, 0}, IntegerCase{"true", false, 0},
                                         IntegerCase{"null", false, 0}));

TEST_F(SerializerTest, IntegerWidthsAreCheckedAtTheirLimits) {
    unsigned long long u64 = 0;
    // This is 2^64 - 1; passing through a double would round it up to 2^64.
    EXPECT_TRUE(Serializer::FromString("18446744073709551615", u64));
    EXPECT_EQ(u64, std::numeric_limits<unsigned long long>::max());
    long long i64 = 0;
    EXPECT_TRUE(Serializer::FromString("-9223372036854775808", i64));
    EXPECT_EQ(i64, std::numeric_limits<long long>::min());
    // Too large for the signed type, so it must fail instead of wrapping to -1.
    EXPECT_FALSE(Serializer::FromString("18446744073709551615", i64));
    unsigned char u8 = 0;
    EXPECT_TRUE(Serializer::FromString("255", u8));
    EXPECT_EQ(u8, 255);
    EXPECT_FALSE(Serializer::FromString("256", u8));
    EXPECT_FALSE(Serializer::FromString("-1", u8));
    short s16 = 0;
    // A zero fraction is accepted right at the lower limit of a 16-bit short.
    EXPECT_TRUE(Serializer::FromString("-32768.0", s16));
    EXPECT_EQ(s16, -32768);
}

TEST_F(SerializerTest, FloatsTravelInTheirShortestFormAndComeBackExact) {
    EXPECT_EQ(Serializer::ToString(0.1f), "0.1");
    // Widened to double first, this float would print as 0.3333333432674408, so floats need
    // formatting at their own precision.
    EXPECT_EQ(Serializer::ToString(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(Serializer::ToString(0.1), "0.1");
    // Includes the largest float and the smallest positive one. The last literal is 2^24 + 1,
    // which is already rounded to 16777216 before it is written.
    for (float f : {0.1f, 1.0f / 3.0f, 7.038531e-26f, -7.038531e-26f, 3.4028235e38f, 1.0e-45f, 16777217.0f}) {
        float back = 0;
        ASSERT_TRUE(Serializer::FromString(Serializer::ToString(f), back)) << f;
        // Compares the bits, which is stricter than == on floats.
        EXPECT_EQ(std::memcmp(&back, &f, sizeof f), 0) << Serializer::ToString(f);
    }
    float fromInteger = 0;
    EXPECT_TRUE(Serializer::FromString("2", fromInteger));
    EXPECT_EQ(fromInteger, 2.0f);
}

// Null clears strings, containers, optionals and raw JSON, while a plain number refuses it, as the
// wrong-type table shows.
TEST_F(SerializerTest, NullResetsValuesThatCanBeEmpty) {
    LifeInfo info = FullRecord();
    Engine::SerialResult result = Serializer::FromString(
        R"({"name":null,"ids":null,"counts":null,"bonus":null,"extra":null,"sub":null,"raw":null})", info);
    ASSERT_TRUE(result.Ok()) << result.Describe();
    EXPECT_EQ(info.Name, "");
    EXPECT_TRUE(info.Ids.empty());
    EXPECT_TRUE(info.Counts.empty());
    EXPECT_FALSE(info.Bonus.has_value());
    EXPECT_FALSE(info.Extra.has_value());
    // A nested record set to null goes back to its default state rather than keeping its old
    // members.
    EXPECT_EQ(info.Sub, IoTest::Inner{});
    EXPECT_TRUE(info.Raw.is_null());
}

TEST_F(SerializerTest, BrokenTextFailsAtTheRootAndLeavesTheValue) {
    LifeInfo info = FullRecord();
    for (const char* text : {"", "{", "{\"name\":}", "[1,2"}) {
        Engine::SerialResult result = Serializer::FromString(text, info);
        ASSERT_FALSE(result.Ok()) << text;
        EXPECT_EQ(result.FirstPath(), "$");
    }
    // The record is unchanged even after texts that break off midway, so nothing is stored before
    // the whole text has parsed.
    EXPECT_EQ(info, FullRecord());

    // This text is valid JSON but no object, so the fault again lies at the root.
    Engine::SerialResult notAnObject = Serializer::FromString("[1]", info);
    ASSERT_FALSE(notAnObject.Ok());
    EXPECT_EQ(notAnObject.FirstPath(), "$");
}

TEST_F(SerializerTest, OrThrowCallsThrowWithThePath) {
    LifeInfo info;
    try {
        Serializer::FromStringOrThrow(R"({"sub":{"count":"x"}})", info);
        // FAIL records the failure and returns from the test, so the handler below deals only with
        // the serializer's exception.
        FAIL() << "no exception";
    } catch (const Engine::SerialException& e) {
        EXPECT_EQ(e.Result().FirstPath(), "$.sub.count");
        // The message carries the path too, for callers that log only what().
        EXPECT_NE(std::string(e.what()).find("$.sub.count"), std::string::npos);
    }
    EXPECT_NO_THROW(Serializer::FromStringOrThrow(R"({"sub":{"count":2}})", info));
}

TEST_F(SerializerTest, PrivateMembersOptInFromInsideTheClass) {
    IoTest::Account account("u-9", 12);
    EXPECT_EQ(Serializer::ToString(account, NameMode::CamelCase), R"({"_Uid":"u-9","_Level":12})");
    IoTest::Account read;
    ASSERT_TRUE(Serializer::FromString(R"({"_uid":"u-9","_LEVEL":12})", read));
    EXPECT_EQ(read, account);
}

TEST_F(SerializerTest, RecordsInTheGlobalNamespaceAndTopLevelContainers) {
    EXPECT_EQ(Serializer::ToString(GlobalRecord{4}), R"({"value":4})");
    std::vector<GlobalRecord> list;
    // A list can be the root of a document, and each element's names are matched regardless of
    // case.
    ASSERT_TRUE(Serializer::FromString(R"([{"Value":1},{"VALUE":2}])", list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Value, 2);

    std::map<int, std::vector<std::string>> byId;
    // JSON keys are always text, so integer keys are parsed on reading, the minus sign included.
    ASSERT_TRUE(Serializer::FromString(R"({"-4":["a"],"12":[]})", byId));
    EXPECT_EQ(byId, (std::map<int, std::vector<std::string>>{{-4, {"a"}}, {12, {}}}));
    EXPECT_EQ(Serializer::ToString(byId), R"({"-4":["a"],"12":[]})");
}

TEST_F(SerializerTest, EmptyDerivedAndTemplateRecords) {
    EXPECT_EQ(Serializer::ToString(IoTest::Empty{}), "{}");
    IoTest::Empty empty;
    // Even a record without members ignores unknown keys.
    EXPECT_TRUE(Serializer::FromString(R"({"any":1})", empty));

    IoTest::Derived derived;
    derived.BaseId = 3;
    derived.Extra = "e";
    EXPECT_EQ(Serializer::ToString(derived), R"({"baseId":3,"extra":"e"})");

    IoTest::Box<std::vector<int>> box;
    ASSERT_TRUE(Serializer::FromString(R"({"value":[1,2]})", box));
    EXPECT_EQ(box.Value, (std::vector<int>{1, 2}));
    EXPECT_EQ(Serializer::ToString(box, NameMode::Verbatim), R"({"Value":[1,2]})");
}

TEST_F(SerializerTest, TypesWithTheirOwnFormUseTheirHooks) {
    IoTest::Board board{{2, 3}, {{0, 0}, {4, -1}}};
    EXPECT_EQ(Serializer::ToString(board), R"({"origin":"2,3","holes":["0,0","4,-1"]})");

    IoTest::Board read;
    ASSERT_TRUE(Serializer::FromString(Serializer::ToString(board), read));
    // Board has no comparison of its own, so its members are compared one by one.
    EXPECT_EQ(read.Origin, board.Origin);
    EXPECT_EQ(read.Holes, board.Holes);

    Engine::SerialResult bad = Serializer::FromString(R"({"holes":["1,1","oops"]})", read);
    ASSERT_FALSE(bad.Ok());
    // The hook knows nothing of where it is called, yet the path leads to the second element.
    EXPECT_EQ(bad.FirstPath(), "$.holes[1]");
}

TEST_F(SerializerTest, EveryFailingMemberIsListed) {
    LifeInfo info;
    Engine::SerialResult result =
        Serializer::FromString(R"({"name":1,"ids":[1,"two",3,"four"],"sub":{"label":false}})", info);
    std::vector<std::string> paths;
    for (const auto& error : result.Errors())
        paths.push_back(error.Path);
    EXPECT_EQ(paths, (std::vector<std::string>{"$.name", "$.ids[1]", "$.ids[3]", "$.sub.label"}));
    // The array keeps its length when elements fail: "two" and "four" leave default zeros, so the
    // good values stay at their positions.
    EXPECT_EQ(info.Ids, (std::vector<int>{1, 0, 3, 0}));
}

} // namespace
