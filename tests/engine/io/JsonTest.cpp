#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/FilePreferenceStore.h"
#include "engine/io/Files.h"
#include "engine/templates/Template.h"
#include "support/TempFolder.h"

namespace {

using Engine::Json;
using Engine::JsonLimits;
using Engine::ParseJson;

// An object of n members "k0".."k{n-1}" whose values are their numbers, in that order.
std::string NumberedObject(int n) {
    std::string text = "{";
    for (int i = 0; i < n; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

// Sets the process-wide limits for one test and puts the previous ones back.
class ScopedLimits {
public:
    explicit ScopedLimits(JsonLimits limits) : m_saved(JsonLimits::Current()) {
        JsonLimits::SetCurrent(limits);
    }
    ~ScopedLimits() { JsonLimits::SetCurrent(m_saved); }

private:
    JsonLimits m_saved;
};

// The reader must give exactly what the library's ordered reader gave before it: members in document
// order, and a repeated key kept at its first position with its last value. Objects above the linear
// search limit go through the index, so the cases are run small and large.
TEST(JsonReader, KeepsDocumentOrderAndDuplicatesAsTheLibraryOrderedReader) {
    const std::string big = NumberedObject(40);
    const std::string bigWithRepeats =
        big.substr(0, big.size() - 1) + R"(,"k3":"again","k39":[1],"k0":{"x":1}})";
    const std::vector<std::string> cases = {
        R"({"zeta":1,"alpha":[true,null],"mid":{"b":1,"a":2}})",
        R"({"b":1,"a":2,"b":3})",
        R"({"a":{"deep":1},"z":0,"a":"flat"})",
        R"({"a":"plain","\u0061":"escaped"})",
        R"({"":1,"x":2,"":3})",
        R"([{"b":1,"a":2},{"a":1,"a":2,"a":3}])",
        big,
        bigWithRepeats,
        "{\"outer\":" + bigWithRepeats + ",\"after\":true}",
    };
    for (const auto& text : cases) {
        auto parsed = ParseJson(text);
        ASSERT_TRUE(parsed) << text << ": " << parsed.Error;
        EXPECT_EQ(Engine::DumpJson(parsed.Value), nlohmann::ordered_json::parse(text).dump()) << text;
    }
}

TEST(JsonReader, MalformedTextFailsWithTheParsersMessage) {
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{} extra", "{\"a\" 1}", "\"\xff\""}) {
        auto parsed = ParseJson(text);
        EXPECT_FALSE(parsed.Ok) << text;
        EXPECT_TRUE(parsed.Value.is_null()) << text;
        std::string expected;
        try {
            nlohmann::ordered_json unused = nlohmann::ordered_json::parse(text);
        } catch (const nlohmann::ordered_json::parse_error& e) {
            expected = e.what();
        }
        EXPECT_EQ(parsed.Error, expected) << text;
    }
}

// A large object's lookups go through its index; erasing shifts members down, and the index must
// follow, or find would answer with the wrong member (or none).
TEST(JsonObjectMap, LookupsStayRightAfterEraseCopyAndReinsert) {
    auto parsed = ParseJson(NumberedObject(300));
    ASSERT_TRUE(parsed);
    Json doc = std::move(parsed.Value);
    ASSERT_TRUE(doc.get_ref<Json::object_t&>().indexed());

    for (int i = 0; i < 300; i += 3)
        ASSERT_EQ(doc.erase("k" + std::to_string(i)), 1u);
    doc["k0"] = "back";
    const Json copy = doc;
    for (const Json* j : std::vector<const Json*>{&doc, &copy}) {
        for (int i = 1; i < 300; ++i) {
            const std::string key = "k" + std::to_string(i);
            if (i % 3 == 0) {
                EXPECT_FALSE(j->contains(key)) << key;
            } else {
                ASSERT_TRUE(j->contains(key)) << key;
                EXPECT_EQ(j->at(key), i) << key;
            }
        }
        EXPECT_EQ(j->at("k0"), "back");
        EXPECT_EQ(j->begin().key(), "k1");
        EXPECT_EQ((--j->end()).key(), "k0"); // a reinserted key goes to the end
    }

    // Shrinking below the linear limit drops the index; lookups still work.
    auto& members = doc.get_ref<Json::object_t&>();
    members.erase(members.begin(), std::prev(members.end(), 2));
    EXPECT_FALSE(members.indexed());
    EXPECT_EQ(doc.dump(), R"({"k299":299,"k0":"back"})");
    EXPECT_EQ(doc.at("k299"), 299);
}

TEST(JsonReader, RefusesADocumentOverTheLimitsWithAClearError) {
    JsonLimits limits;
    limits.maxBytes = 64;
    limits.maxDepth = 4;
    struct Case {
        std::string text;
        bool ok;
        const char* error;
    };
    const std::vector<Case> cases = {
        {std::string(64, ' ').replace(0, 2, "{}"), true, ""},
        {std::string(65, ' ').replace(0, 2, "{}"), false,
         "JSON document of 65 bytes is over the limit of 64 bytes"},
        {NumberedObject(200), false, "bytes is over the limit of 64 bytes"},
        {"[[[{}]]]", true, ""},
        {"[[[[[]]]]]", false, "JSON document nests deeper than 4 levels"},
        {R"({"a":{"b":{"c":{"d":{}}}}})", false, "JSON document nests deeper than 4 levels"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseJson(c.text, limits);
        EXPECT_EQ(parsed.Ok, c.ok) << c.text << ": " << parsed.Error;
        EXPECT_NE(parsed.Error.find(c.error), std::string::npos) << c.text << ": " << parsed.Error;
        if (!c.ok) {
            EXPECT_TRUE(parsed.Value.is_null()) << c.text;
        }
    }
}

// Readers that take no limits of their own use the process-wide ones, which the start-up flags set.
TEST(JsonReader, ReadersUseTheCurrentLimits) {
    TestSupport::TempFolder folder;
    const std::string text = NumberedObject(20);
    // Each preference store gets its own file: one that is refused may be moved aside.
    for (const char* name : {"store.json", "refused-prefs.json", "prefs.json"})
        ASSERT_TRUE(Engine::Files::WriteText(folder / name, text));
    const std::string deep = R"({"name":"Root","children":[{"name":"A","children":[{"name":"B"}]}]})";

    ScopedLimits small({.maxBytes = 100, .maxDepth = 3});
    EXPECT_NE(ParseJson(text).Error.find("over the limit of 100 bytes"), std::string::npos);
    auto file = Engine::ReadJsonFile(folder / "store.json");
    EXPECT_FALSE(file);
    EXPECT_NE(file.Error.find("store.json: JSON document of"), std::string::npos) << file.Error;

    EXPECT_FALSE(Engine::FilePreferenceStore(folder / "refused-prefs.json").HasKey("k0"));

    std::vector<std::string> errors;
    EXPECT_EQ(Engine::Template::Parse(deep, "Deep", &errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Deep: not valid JSON: JSON document nests deeper than 3 levels"),
              std::string::npos)
        << errors[0];

    ScopedLimits roomy({.maxBytes = text.size(), .maxDepth = 5});
    EXPECT_TRUE(Engine::ReadJsonFile(folder / "store.json"));
    EXPECT_EQ(Engine::FilePreferenceStore(folder / "prefs.json").GetInt("k19"), 19);
    EXPECT_NE(Engine::Template::Parse(deep, "Deep"), nullptr);
}

} // namespace
