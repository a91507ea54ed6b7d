/*
 * Checks that a faulty level file is refused and that the error names the exact field. The main
 * test serialises the small level once, then for each case parses a fresh copy, breaks it, writes
 * it back to text and compares the reader's whole error line. A second test feeds texts that fail
 * before any field can be named, and a third runs the validator directly on a design in memory.
 * The expected indexes and counts come from the fixture's layout.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "DesignFixture.h"
#include "engine/io/Json.h"
#include "src/board/design/LevelDesignReader.h"

namespace {

using namespace Match3;
using Engine::Json;

// One way to break the level. change edits the parsed file in place, and what labels the case in a
// failure message, since the cases share one test body.
struct Broken {
    const char* what;
    std::function<void(Json&)> change;
    const char* errorLine; // the whole line for level 3
};

// Returns a reference into file, so an assignment through it edits the level itself. With the
// fixture's order, (2, 1) is the generator in cell (0, 2), (4, 1) is the element group in cell (1,
// 1), and (0, 0) is the chip in cell (0, 0).
Json& SlotContentAt(Json& file, int slot, int content) {
    return file["slots"][slot]["content"][content];
}

// Each case breaks one field of a sound small level; the level is refused with a line naming it.
TEST(LevelDesignCheck, EachMalformedFieldIsRefusedWithItsLine) {
    // Expected texts follow from the fixture. The board is 3 x 3, so x = 3 is the first column
    // outside it, and moving slots[5] to (0, 0) repeats slots[0]. Four keys against the group's
    // three values give "3 weights for 4 colours". A missing height is reported as 0 and fails the
    // range check, while 4294967296 is 2^32, which cut to 32 bits would become 0, so it has its
    // own message. The forged list is 5002 characters, past the 4096 limit, though it holds only
    // blanks.
    const Broken cases[] = {
        {"width 0", [](Json& f) { f["width"] = 0; }, "Level 3: \"width\": 0 is outside 1..12"},
        {"width 13", [](Json& f) { f["width"] = 13; }, "Level 3: \"width\": 13 is outside 1..12"},
        {"height missing", [](Json& f) { f.erase("height"); }, "Level 3: \"height\": 0 is outside 1..12"},
        {"height huge", [](Json& f) { f["height"] = 4294967296LL; },
         "Level 3: \"height\": the number does not fit 32 bits"},
        {"width text", [](Json& f) { f["width"] = "9"; },
         "Level 3: \"width\": expected a whole number, found a text"},
        {"colorCount 0", [](Json& f) { f["colorCount"] = 0; }, "Level 3: \"colorCount\": 0 is outside 1..6"},
        {"colorCount 7", [](Json& f) { f["colorCount"] = 7; }, "Level 3: \"colorCount\": 7 is outside 1..6"},
        {"slot outside", [](Json& f) { f["slots"][4]["position"] = "(3, 1)"; },
         "Level 3: \"slots[4].position\": (3, 1) lies outside the 3 x 3 board"},
        {"slot negative", [](Json& f) { f["slots"][0]["position"] = "(0, -1)"; },
         "Level 3: \"slots[0].position\": (0, -1) lies outside the 3 x 3 board"},
        {"slot repeated", [](Json& f) { f["slots"][5]["position"] = "(0, 0)"; },
         "Level 3: \"slots[5].position\": (0, 0) is given twice"},
        {"slot without position", [](Json& f) { f["slots"][2].erase("position"); },
         "Level 3: \"slots[2].position\": missing; expected a cell such as (3, 4)"},
        {"slot position garbage", [](Json& f) { f["slots"][2]["position"] = "three"; },
         "Level 3: \"slots[2].position\": \"three\" is not a cell such as (3, 4)"},
        {"slots not a list", [](Json& f) { f["slots"] = Json::object(); },
         "Level 3: \"slots\": expected a list, found an object"},
        {"slot not an object", [](Json& f) { f["slots"][1] = 5; },
         "Level 3: \"slots[1]\": expected an object, found a number"},
        {"keys longer", [](Json& f) { f["generatorGroups"][0]["keys"] = "[0,1,2,3]"; },
         "Level 3: \"generatorGroups[0].values\": 3 weights for 4 colours in \"keys\""},
        {"values missing", [](Json& f) { f["generatorGroups"][0].erase("values"); },
         "Level 3: \"generatorGroups[0].values\": missing; expected a list of numbers such as \"[0,1,2]\""},
        {"keys not a list", [](Json& f) { f["generatorGroups"][0]["keys"] = "{\"a\":1}"; },
         "Level 3: \"generatorGroups[0].keys\": \"{\"a\":1}\" is not a list of numbers"},
        {"keys with a text", [](Json& f) { f["generatorGroups"][0]["keys"] = "[0,\"x\"]"; },
         "Level 3: \"generatorGroups[0].keys[1]\": expected a whole number"},
        {"keys with a fraction", [](Json& f) { f["generatorGroups"][0]["keys"] = "[0, 1.5]"; },
         "Level 3: \"generatorGroups[0].keys[1]\": expected a whole number"},
        {"keys beyond 32 bits", [](Json& f) { f["generatorGroups"][0]["keys"] = "[0,1,4294967296]"; },
         "Level 3: \"generatorGroups[0].keys[2]\": expected a whole number"},
        {"keys unclosed", [](Json& f) { f["generatorGroups"][0]["keys"] = "[0,1"; },
         "Level 3: \"generatorGroups[0].keys\": \"[0,1\" is not a list of numbers"},
        {"keys forged long",
         [](Json& f) { f["generatorGroups"][0]["keys"] = "[" + std::string(5000, ' ') + "]"; },
         "Level 3: \"generatorGroups[0].keys\": the list is longer than 4096 characters"},
        {"element entry keys", [](Json& f) { f["elementGroups"][0]["elements"][0]["values"] = "[1]"; },
         "Level 3: \"elementGroups[0].elements[0].values\": 1 weights for 2 colours in \"keys\""},
        {"unknown extension class", [](Json& f) { f["generatorGroups"][0]["ExtGroupType"] = "Rocket"; },
         "Level 3: \"generatorGroups[0].ExtGroupType\": \"Rocket\" names no extension group"},
        {"generator index out of range",
         [](Json& f) { SlotContentAt(f, 2, 1)["parameters"][0]["Float"] = 1; },
         "Level 3: \"slots[2].content[1].parameters[0].Float\": 1 is not an index of \"generatorGroups\" (1 "
         "entries)"},
        {"generator index negative", [](Json& f) { SlotContentAt(f, 2, 1)["parameters"][0]["Float"] = -1; },
         "Level 3: \"slots[2].content[1].parameters[0].Float\": -1 is not an index of \"generatorGroups\" (1 "
         "entries)"},
        {"generator without groups", [](Json& f) { f["generatorGroups"] = Json::array(); },
         "Level 3: \"slots[2].content[1].parameters[0].Float\": 0 is not an index of \"generatorGroups\" (0 "
         "entries)"},
        {"generator without its index",
         [](Json& f) {
             // Both edits are needed. Without parameters the index is reported as 0, and 0 would
             // still point at the fixture's one group, so the groups are emptied as well. The
             // error path stops at "parameters" because no entry is left to name.
             f["generatorGroups"] = Json::array();
             SlotContentAt(f, 2, 1)["parameters"] = Json::array();
         },
         "Level 3: \"slots[2].content[1].parameters\": 0 is not an index of \"generatorGroups\" (0 entries)"},
        {"random element index", [](Json& f) { SlotContentAt(f, 4, 1)["parameters"][0]["Float"] = 2; },
         "Level 3: \"slots[4].content[1].parameters[0].Float\": 2 is not an index of \"elementGroups\" (1 "
         "entries)"},
        {"content name a path",
         [](Json& f) { SlotContentAt(f, 0, 0)["name"] = "../../Prefab/GameUI/Panel/Shop"; },
         "Level 3: \"slots[0].content[0].name\": \"../../Prefab/GameUI/Panel/Shop\" is not a known template"},
        {"content name unknown", [](Json& f) { SlotContentAt(f, 0, 0)["name"] = "Dragon"; },
         "Level 3: \"slots[0].content[0].name\": \"Dragon\" is not a known template"},
        {"content type unknown", [](Json& f) { SlotContentAt(f, 0, 0)["type"] = "Dragon"; },
         "Level 3: \"slots[0].content[0].type\": \"Dragon\" names no content type"},
        {"parameter colour unknown",
         [](Json& f) { SlotContentAt(f, 0, 0)["parameters"][0]["ItemColor"] = "Teal"; },
         "Level 3: \"slots[0].content[0].parameters[0].ItemColor\": \"Teal\" names no colour"},
        {"parameter coordinate missing",
         [](Json& f) { SlotContentAt(f, 0, 0)["parameters"][0].erase("Coordinate"); },
         "Level 3: \"slots[0].content[0].parameters[0].Coordinate\": missing; expected a cell such as (3, "
         "4)"},
        {"goal name unknown", [](Json& f) { f["goals"][0]["prefabName"] = "Prefab/Evil"; },
         "Level 3: \"goals[0].prefabName\": \"Prefab/Evil\" is not a known goal"},
        {"moves not a number", [](Json& f) { f["movesCount"] = Json::array(); },
         "Level 3: \"movesCount\": expected a whole number, found an array"},
        {"discolour flag",
         [](Json& f) {
             // The flag sits one object deeper than the other parameter fields, so this case also
             // covers the longer path in the error.
             SlotContentAt(f, 0, 0)["parameters"][0]["discolorExtension"]["activeDiscolorRandom"] = "maybe";
         },
         "Level 3: \"slots[0].content[0].parameters[0].discolorExtension.activeDiscolorRandom\": expected "
         "True or False"},
        {"not an object", [](Json& f) { f = Json::array(); },
         "Level 3: \"$\": the level file is not a JSON object"},
    };
    // The unchanged level has to pass first; otherwise a case could be refused for a fault it did
    // not introduce. The assertion stops the test and prints the reader's error.
    const std::string sound = DesignFixture::SmallLevel().combineJsonData();
    ASSERT_TRUE(ReadLevelDesign(sound, DesignFixture::Catalog()))
        << ReadLevelDesign(sound, DesignFixture::Catalog()).error;
    for (const Broken& c : cases) {
        // Parsed again for each case, so one case's damage never reaches the next.
        Json file = Engine::ParseJson(sound).Value;
        c.change(file);
        auto result = ReadLevelDesign(Engine::DumpJson(file), DesignFixture::Catalog());
        EXPECT_FALSE(result) << c.what;
        // The 3 comes from this argument and not from the file, whose own ID is 7. EXPECT lets the
        // remaining cases run after a mismatch.
        EXPECT_EQ(LevelDesignErrorLine(3, result.error), c.errorLine) << c.what;
    }
}

TEST(LevelDesignCheck, TextsThatAreNotLevelFilesAreRefused) {
    // In order: an empty text, an object cut off after a comma, blanks one byte over the size
    // limit, and 100 nested arrays. The last is well-formed JSON, but its root is not an object.
    // All are reported at "$", the root, as there is no field to point to.
    const std::pair<std::string, const char*> cases[] = {
        {"", "\"$\": "},
        {"{\"width\":9,", "\"$\": "},
        {std::string(kMaxLevelFileBytes + 1, ' '), "\"$\": "},
        {std::string(100, '[') + std::string(100, ']'), "\"$\": "},
    };
    for (const auto& [text, prefix] : cases) {
        auto result = ReadLevelDesign(text, DesignFixture::Catalog());
        // Cut to 20 characters so that the oversized text does not flood the failure message.
        EXPECT_FALSE(result) << text.substr(0, 20);
        // Only the start of the error is compared; the wording after the path is left open.
        EXPECT_EQ(result.error.rfind(prefix, 0), 0u) << result.error;
    }
}

TEST(LevelDesignCheck, ValidateAloneNamesTheFirstFault) {
    LevelDesign design = DesignFixture::SmallLevel();
    // An empty string means the design passed.
    EXPECT_EQ(ValidateLevelDesign(design, DesignFixture::Catalog()), "");
    // The fixture fills nine slots, indexes 0 to 8, so this one becomes slots[9] and repeats the
    // cell of slots[4]. The expected text has no "Level 3: " in front because LevelDesignErrorLine
    // is not called here.
    design.slots.push_back(SlotSettings(int2(1, 1)));
    EXPECT_EQ(ValidateLevelDesign(design, DesignFixture::Catalog()),
              "\"slots[9].position\": (1, 1) is given twice");
}

} // namespace
