/*
 * Checks the text form of a level design in both directions: what the writer puts out character by
 * character, and what the reader makes of complete, sparse and partly unknown input. Text goes
 * through the JSON parser into a design's Parse, and combineJsonData turns a design back into
 * text, so the round trip test can compare two texts. The remaining tests cover the records
 * themselves: deep copies, number and colour conversion in parameters, and the order of a slot's
 * contents after cloning. Indexing a record by a parameter name adds that parameter when it is
 * absent, and several tests rely on this to build their data.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DesignFixture.h"
#include "engine/io/Json.h"
#include "src/board/design/DesignNode.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/design/LevelDesignReader.h"
#include "src/board/design/RecordText.h"

namespace {

using namespace Match3;

// The parse check is an EXPECT because gtest's ASSERT macros return without a value and so cannot
// stand in a function that returns a design. After a parse failure the function therefore goes on
// and reads whatever value the parser left. No notes list is handed to Parse here.
LevelDesign Read(const std::string& text) {
    auto parsed = Engine::ParseJson(text);
    EXPECT_TRUE(parsed) << parsed.Error;
    LevelDesign design;
    design.Parse(parsed.Value);
    return design;
}

// Pins the spacing as well as the values: a blank stands before the colon of numbers and strings,
// none before that of arrays and objects. Any change to a default, to the member order or to a
// blank breaks this text.
TEST(LevelDesignWriter, DefaultDesignExactText) {
    EXPECT_EQ(
        LevelDesign().combineJsonData(),
        "{\"ID\" :0,\"number\" :0,\"colorCount\" :4,\"firstStarScore\" :100,\"secondStarScore\" :200,"
        "\"thirdStarScore\" :300,\"rocketHorizontalProbability\" :0.5,\"movesCount\" :30,\"width\" :9,"
        "\"height\" :9,\"path\" :\"\",\"elementGroups\":[],\"generatorGroups\":[],\"generatorExtension\":"
        "{\"elementId\" :-1,\"amount\" :100,\"max\" :10,\"min\" :2},\"parameters\":[],\"goals\":[],"
        "\"slots\":[]}");
    EXPECT_EQ(LevelDesign().ToString(), "LevelItem_0");
}

TEST(LevelDesignWriter, RecordTexts) {
    // A parameter writes its colour as a name, its flags as the text "False" and its number list
    // as a string, so "randomList" holds "[]" in quotes and not a JSON array.
    LevelParameter parameter("color");
    parameter.ItemColor = ItemColor::Blue;
    parameter.Coordinate = int2(3, -4);
    EXPECT_EQ(
        parameter.ToString(),
        "{\"name\" :\"color\",\"Float\" :0,\"ItemColor\" :\"Blue\",\"Coordinate\" :\"(3, -4)\",\"Text\" "
        ":\"\","
        "\"Direction\" :1,\"discolorExtension\":{\"activeDiscolorRandom\" :\"False\",\"randomListCount\" :0,"
        "\"randomList\" :\"[]\",\"discolorElementOfGroup\":{\"id\" :0,\"number\" :0,\"keys\" :\"[]\","
        "\"values\" :\"[]\",\"ExtGroupType\" :\"\"}}}");

    GeneratorGroup group;
    // Group keys are colours too, but they are written as numbers inside a string: Red and Green
    // become "[0,1]". Compare the parameter above, where Blue is written by name.
    group.keys = {ItemColor::Red, ItemColor::Green};
    group.values = {10, 20};
    auto ext = std::make_unique<EleLayerWeightGroup>();
    ext->elementId = 32;
    ext->SetExtWeight(4);
    ext->OpenWeight = 3;
    ext->CloseWeight = 1;
    // The group takes ownership and ext is null afterwards. With an entry set, the "ExtGroup"
    // member appears and "ExtGroupType" repeats its type name; without one, as in the parameter
    // text above, the type is empty and the member is left out.
    group.ExtGroup = std::move(ext);
    EXPECT_EQ(group.ToString(),
              "{\"id\" :0,\"number\" :0,\"keys\" :\"[0,1]\",\"values\" :\"[10,20]\",\"ExtGroupType\" :"
              "\"EleLayerWeightGroup\",\"ExtGroup\":{\"thisType\" :\"EleLayerWeightGroup\",\"elementId\" :32,"
              "\"ExtWeight\" :4,\"OpenWeight\" :3,\"CloseWeight\" :1}}");

    ElementGroup empty;
    EXPECT_EQ(empty.ToString(), "{\"id\" :0,\"number\" :0}"); // no "elements" while the list is empty

    SlotSettings slot(int2(2, 5));
    EXPECT_EQ(slot.ToString(), "{\"position\" :\"(2, 5)\",\"content\":[]}");
}

// A bare quote once made the file invalid (the text was written unescaped, as nested JSON would be).
// Texts are now escaped: a designer's quote, backslash or line break reads back as written.
TEST(LevelDesignWriter, TextsAreEscapedSoTheyReadBack) {
    LevelDesign design;
    // Holds quotes, a backslash, a line break and the control character 1. JSON forbids raw
    // control characters inside a string, so the last two must be escaped as well for the parse
    // below to succeed.
    design.path = "say \"hi\"\\ \n\x01";
    LevelGoalInfo goal("Color\"Goal", 1);
    // Text that looks like JSON must come back as the same string and not turn into a nested
    // object.
    goal["note"].Text = "{\"nested\":1}";
    design.goals.push_back(goal);
    std::string text = design.combineJsonData();
    auto parsed = Engine::ParseJson(text);
    ASSERT_TRUE(parsed) << parsed.Error << "\n" << text;
    LevelDesign back;
    back.Parse(parsed.Value);
    EXPECT_EQ(back.path, design.path);
    EXPECT_EQ(back.goals.at(0).prefabName, "Color\"Goal");
    EXPECT_EQ(back.goals.at(0).parameters.at(0).Text, "{\"nested\":1}");
}

TEST(LevelDesignWriter, FloatsInGeneralFormat) {
    // 1234567 needs seven digits, which the usual six of general format would turn into an
    // exponent, and 0.1f must not show its binary remainder. JSON has no way to write NaN, so it
    // becomes 0.
    const std::pair<float, const char*> cases[] = {{0.5f, "0.5"},           {2.0f, "2"},       {0.1f, "0.1"},
                                                   {1234567.0f, "1234567"}, {-3.25f, "-3.25"}, {NAN, "0"}};
    for (auto [value, text] : cases)
        EXPECT_EQ(RecordText::FormatFloat(value), text) << value;
}

TEST(LevelDesignReader, WriteThenReadKeepsTheDesign) {
    LevelDesign design = DesignFixture::SmallLevel();
    // Gives the design a parameter of its own, so the emptiness check after reading has something
    // to prove.
    design["hint"].Text = "design-wide";
    design.path = "World_1";
    // None of these four numbers is among the defaults -1, 100, 10 and 2, so a field the reader
    // missed cannot pass by luck.
    design.generatorExtension = GeneratorExtension(28, 5, 3, 1);
    std::string text = design.combineJsonData();
    LevelDesign back = Read(text);
    // Design parameters are written but never read back; everything else is.
    EXPECT_TRUE(back.parameters.empty());
    // Put back by hand because the first text contains "hint"; without this the second text could
    // not match.
    back.parameters = design.parameters;
    EXPECT_EQ(back.combineJsonData(), text);
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.fieldSize(), int2(3, 3));
    EXPECT_EQ(back.generatorExtension.elementId, 28);
    ASSERT_EQ(back.elementGroups.at(0).elements.size(), 1u);
    // Entries are held through a base pointer, so the cast shows that the reader built the
    // concrete type the file named.
    auto* colored = dynamic_cast<EleColorWeightGroup*>(back.elementGroups[0].elements[0].get());
    ASSERT_NE(colored, nullptr);
    EXPECT_EQ(colored->values, (std::vector<int>{1, 2}));
}

TEST(LevelDesignReader, AbsentKeysReadAsZero) {
    // The J in the raw string delimiter is needed: "(1, 2)" ends in a bracket followed by a quote,
    // which would close a plain raw string early.
    LevelDesign design = Read(R"J({"slots":[{"position":"(1, 2)","content":[
        {"name":"SimpleChip","elementId":21,"type":"Chip","parameters":[{"name":"color","ItemColor":"3","Coordinate":"at (0,0)"}]}]}]})J");
    // Without the members the design keeps none of its creation defaults.
    EXPECT_EQ(design.width(), 0);
    EXPECT_EQ(design.movesCount, 0);
    // A freshly created design has 100 here, so the 0 comes from reading.
    EXPECT_EQ(design.generatorExtension.amount, 0);
    const SlotContent& chip = design.slots.at(0).content.at(0);
    EXPECT_EQ(chip.layer, 0) << "a content without \"layer\" reads 0 whatever the table says";
    const LevelParameter& color = chip.parameters.at(0);
    // The text "3" is taken as the colour's number, and 3 is Yellow, while the writer would put
    // out the name.
    EXPECT_EQ(color.ItemColor, ItemColor::Yellow) << "a number in text is a colour too";
    EXPECT_EQ(color.Direction, 0) << "a parameter without \"Direction\" reads 0";
    // Made in code, a parameter starts at 1; the 0 above belongs to reading a record that lacks
    // the member.
    EXPECT_EQ(LevelParameter("made").Direction, 1);
}

TEST(LevelDesignReader, NumberListsMayHoldBlanks) {
    // Blanks around the brackets, numbers and commas are skipped: the keys come out as 0, 5 and
    // -1, and the negative number is kept as it is. Three keys beside no values are accepted, so
    // the reader does not force the two lists to equal length.
    LevelDesign design = Read(R"J({"generatorGroups":[{"keys":" [ 0 , 5,-1 ] ","values":"[]"}]})J");
    const GeneratorGroup& group = design.generatorGroups.at(0);
    EXPECT_EQ(group.keys,
              (std::vector<ItemColor>{ItemColor::Red, ItemColor::Orange, static_cast<ItemColor>(-1)}));
    EXPECT_TRUE(group.values.empty());
}

TEST(LevelDesignReader, ReadingAMissingParameterAddsIt) {
    SlotContent content(21, kSimpleChipName, SlotContent::Type::Chip);
    // Must come before the indexing below, which creates the parameter; HasParameter itself adds
    // nothing.
    EXPECT_FALSE(content.HasParameter("color"));
    EXPECT_EQ(content["color"].ItemColor, ItemColor::Unknown);
    EXPECT_TRUE(content.HasParameter("color"));
    // The added parameter is also written out, so merely looking up a name can change the text of
    // a record.
    EXPECT_NE(content.ToString().find("\"name\" :\"color\""), std::string::npos);
}

// Entries 1 and 3 of the file, counted from 1, differ in outcome: the first and fourth are kept,
// while the unknown and the empty type name each leave a note. Notes count positions in the file
// from 0, so "elements[1]" is the skipped entry, whereas elements[1] of the result is the file's
// fourth.
TEST(LevelDesignReader, UnknownElementGroupEntryIsSkippedWithANote) {
    auto parsed = Engine::ParseJson(R"({"elementGroups":[{"id":1,"elements":[
        {"thisType":"EleInnerWeightGroup","elementId":5,"ExtWeight":2},
        {"thisType":"NoSuchGroup","elementId":6},
        {"thisType":"","elementId":7},
        {"thisType":"EleLayerWeightGroup","elementId":32,"OpenWeight":3,"CloseWeight":1}]}]})");
    ASSERT_TRUE(parsed);
    LevelDesign design;
    std::vector<std::string> notes;
    design.Parse(parsed.Value, &notes);
    const auto& elements = design.elementGroups.at(0).elements;
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->elementId, 5);
    EXPECT_EQ(elements[1]->elementId, 32);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(
        notes[0],
        "\"elementGroups[0].elements[1].thisType\": \"NoSuchGroup\" names no element group entry; skipped");
}

// A session plays its own copy: lowering its quota or changing its groups leaves the cached design.
TEST(LevelDesign, CloneIsDeep) {
    LevelDesign design = DesignFixture::SmallLevel();
    // Adds an entry that is held by pointer, which a copy of the pointer alone would share between
    // both designs.
    design.generatorGroups[0].ExtGroup = std::make_unique<EleInnerWeightGroup>();
    LevelDesign copy = design.Clone();
    copy.generatorExtension.amount = 1;
    // The edits reach the copy by different routes: an owned entry, an entry inside a list, and a
    // parameter nested in a slot's content. The checks below then read the same places in the
    // source.
    copy.generatorGroups[0].ExtGroup->SetExtWeight(40);
    copy.elementGroups[0].elements[0]->elementId = 99;
    copy.slots[0].content[0]["color"].ItemColor = ItemColor::Orange;
    EXPECT_EQ(design.generatorExtension.amount, 100);
    EXPECT_EQ(design.generatorGroups[0].ExtGroup->ExtWeight(), 0);
    EXPECT_EQ(design.elementGroups[0].elements[0]->elementId, 21);
    EXPECT_EQ(design.slots[0].content[0]["color"].ItemColor, ItemColor::Red);
}

TEST(LevelParameter, IntRoundsTiesToEvenAndBoolIsExactlyOne) {
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up would
    // give 3 and 4.
    const std::pair<float, int> rounding[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2},
                                              {2.4f, 2}, {2.6f, 3}, {0, 0}};
    for (auto [value, expected] : rounding) {
        LevelParameter p("x");
        p.Float = value;
        EXPECT_EQ(p.Int(), expected) << value;
    }
    LevelParameter p("x");
    p.Float = 1.0f;
    EXPECT_TRUE(p.Bool());
    // A non-zero number is not enough for true; 2 reads as false.
    p.Float = 2.0f;
    EXPECT_FALSE(p.Bool());
    p.SetBool(true);
    EXPECT_EQ(p.Float, 1.0f);
}

TEST(LevelParameter, RandomItemColorListKeepsPhysicalColoursInOrder) {
    DiscolorElementExtension ext;
    // 7 and -1 are dropped as not being physical colours, leaving 2 (Blue) and 5 (Orange) in list
    // order. A count of 0 yields an empty result even though the list still holds four numbers.
    ext.randomList = {7, 2, -1, 5};
    ext.randomListCount = 4;
    EXPECT_EQ(ext.RandomItemColorList(), (std::vector<ItemColor>{ItemColor::Blue, ItemColor::Orange}));
    ext.randomListCount = 0;
    EXPECT_TRUE(ext.RandomItemColorList().empty());
}

// Of chip, block, modifier, chip, the clone keeps the modifier first, then the first chip, then
// the block. The second chip, Balloon, is lost, so a clone can hold fewer contents than its
// source.
TEST(SlotSettings, CloneMovesChipThenBlockLastKeepingTheFirstOfEach) {
    SlotSettings slot(int2(1, 1));
    slot.content.emplace_back(21, "SimpleChip", SlotContent::Type::Chip);
    slot.content.emplace_back(5, "Box", SlotContent::Type::Block);
    slot.content.emplace_back(1, "SlotGenerator", SlotContent::Type::Modifier);
    slot.content.emplace_back(22, "Balloon", SlotContent::Type::Chip);
    SlotSettings copy = slot.Clone();
    std::vector<std::string> names;
    for (const auto& c : copy.content)
        names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"SlotGenerator", "SimpleChip", "Box"}));
    EXPECT_EQ(copy.current()->name, "Box");

    // Works on the source slot, which still has its four contents. Clearing the chip removes both
    // chips, leaving the block and the modifier.
    slot.SetChip(nullptr);
    EXPECT_EQ(slot.chip(), nullptr);
    EXPECT_EQ(slot.content.size(), 2u);
}

} // namespace
