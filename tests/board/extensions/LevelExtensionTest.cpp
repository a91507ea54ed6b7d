/*
 * Checks how extension records keep per-cell settings, survive XML and steer falling. Records are
 * looked up by cell through the index operator, which appends a blank record or parameter when
 * nothing matches, so even a read can grow the data. The XML tests write such records out and read
 * them back, then feed in texts that must be refused. The AntiGravitation tests fill the
 * component's own info, pass it to Setup and read the result from each slot's falling list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Xml.h"
#include "src/board/extensions/AntiGravitation.h"
#include "src/board/kit/FormatError.h"
#include "tests/board/TestPieces.h"

namespace {

using namespace Match3;
using Engine::XmlElement;

// Keeps the order of the falling list, so comparing the result with a vector checks the order of
// the sides as well as which ones are there.
std::vector<Side> FallingSides(const Slot* slot) {
    std::vector<Side> sides;
    for (const auto& [side, target] : slot->falling)
        sides.push_back(side);
    return sides;
}

TEST(LevelExtensionInfo, IndexKeepsTheFirstRecordOfACellAndAddsMissingOnes) {
    LevelExtensionInfo info;
    SlotExtension first(int2(1, 1));
    first["Top"].SetBool(true);
    info.slotParameters.push_back(first);
    info.slotParameters.push_back(SlotExtension(int2(1, 1)));
    EXPECT_TRUE(info[int2(1, 1)]["Top"].Bool());
    EXPECT_EQ(info.slotParameters.size(), 1u) << "the first index read drops the second record of (1, 1)";

    EXPECT_EQ(info.GetSlot(int2(4, 4)), nullptr);
    EXPECT_EQ(info.slotParameters.size(), 1u) << "GetSlot never adds";
    // The result is dropped on purpose: indexing alone must append the blank record, taking the
    // count from 1 to 2.
    info[int2(4, 4)];
    EXPECT_EQ(info.slotParameters.size(), 2u);

    // The record's own cell (5, 5) disagrees with the key (4, 4), so nothing is stored. Passing
    // nullopt below is the way to remove a record.
    info.Set(int2(4, 4), SlotExtension(int2(5, 5)));
    EXPECT_NE(info.GetSlot(int2(4, 4)), nullptr) << "a value for another cell is ignored";
    info.Set(int2(4, 4), std::nullopt);
    EXPECT_EQ(info.GetSlot(int2(4, 4)), nullptr);
    EXPECT_TRUE(info.ContainsSlot([](const SlotExtension& s) { return s.coord == int2(1, 1); }));
}

TEST(LevelExtensionInfo, XmlRoundTrip) {
    LevelExtensionInfo info;
    SlotExtension& slot = info[int2(2, -3)];
    LevelParameter& top = slot["Top"];
    top.Float = 1;
    top.ItemColor = ItemColor::Purple;
    top.Coordinate = int2(7, 8);
    top.Text = "a <b> & \"c\"";
    info[int2(0, 0)]; // read only, yet written as an empty record
    LevelParameter level("speed");
    // Cell and colour stay at their defaults, which the writer still puts out as (0, 0) and 100.
    // On the slot parameter they are set, so both forms appear in the expected text.
    level.Float = 2.5f;
    info.levelParameters.push_back(level);

    XmlElement root("extension");
    info.Serialize(root);
    EXPECT_EQ(Engine::WriteXml(root),
              "<extension><info><slot coord=\"(2, -3)\"><param name=\"Top\" value=\"1\" coord=\"(7, 8)\" "
              "color=\"4\">"
              "a &lt;b&gt; &amp; \"c\"</param></slot><slot coord=\"(0, 0)\"/>"
              "<level name=\"speed\" value=\"2.5\" coord=\"(0, 0)\" color=\"100\"/></info></extension>");

    auto parsed = Engine::ParseXml(Engine::WriteXml(root));
    ASSERT_TRUE(parsed) << parsed.Error;
    LevelExtensionInfo back;
    back.Deserialize(parsed.Root);
    ASSERT_EQ(back.slotParameters.size(), 2u);
    const LevelParameter& p = back.slotParameters[0].parameters.at(0);
    EXPECT_EQ(p.name, "Top");
    EXPECT_TRUE(p.Bool());
    EXPECT_EQ(p.ItemColor, ItemColor::Purple);
    EXPECT_EQ(p.Coordinate, int2(7, 8));
    EXPECT_EQ(p.Text, "a <b> & \"c\"");
    EXPECT_EQ(p.Direction, 1) << "directions have no XML form";
    EXPECT_EQ(back.levelParameters.at(0).Float, 2.5f);
}

// Each text is well-formed XML, so parsing succeeds and the refusal must come from Deserialize: a
// missing cell, an unreadable cell, a value that is no number, a colour given by name, and 1e99,
// which is beyond the range of a float.
TEST(LevelExtensionInfo, RecordsThatDoNotReadAreRefused) {
    const char* cases[] = {
        "<x><info><slot/></info></x>",
        "<x><info><slot coord=\"nowhere\"/></info></x>",
        "<x><info><slot coord=\"(1, 1)\"><param value=\"high\"/></slot></info></x>",
        "<x><info><level color=\"Red\"/></info></x>",
        "<x><info><level value=\"1e99\"/></info></x>",
    };
    for (const char* text : cases) {
        auto parsed = Engine::ParseXml(text);
        ASSERT_TRUE(parsed) << text;
        LevelExtensionInfo info;
        // A record present beforehand shows whether a failed read cleared or extended the info
        // before it threw.
        info[int2(9, 9)];
        EXPECT_THROW(info.Deserialize(parsed.Root), FormatError) << text;
        EXPECT_EQ(info.slotParameters.size(), 1u) << "a refused text leaves the info as it was: " << text;
    }
}

class AntiGravitationTest : public ::testing::Test {
protected:
    Engine::Runtime rt;
};

TEST_F(AntiGravitationTest, CellsFallOnlyWhereTheirRecordsSay) {
    SlotTest::Board board(SlotTest::Rect(2, 3));
    Engine::GameObject* go = Engine::GameObject::Create("AntiGravitation");
    auto* extension = go->AddComponent<AntiGravitation>();
    SlotExtension& up = extension->info[int2(0, 0)];
    up["Top"].SetBool(true);
    SlotExtension& right = extension->info[int2(0, 2)];
    right["Right"].SetBool(true);
    right["Bottom"].SetBool(true);

    extension->Setup(extension->info);

    EXPECT_EQ(FallingSides(board(0, 0)), std::vector<Side>{Side::Top});
    EXPECT_EQ(board(0, 0)->falling[0].second.Get(), board(0, 1));
    EXPECT_EQ(FallingSides(board(0, 2)), (std::vector<Side>{Side::Right, Side::Bottom}));
    EXPECT_TRUE(FallingSides(board(1, 1)).empty()) << "a cell without a record passes nothing on";
    // Reading the absent sides appended them to the record with value 0.
    EXPECT_EQ(up.parameters.size(), 4u);
    EXPECT_FALSE(up["Left"].Bool());
}

// (0, 0) points up to (0, 1), which points back down, so a chip would circle between them for
// ever. Setup must break the loop, and the lower cell ends with Bottom although its record says
// Top.
TEST_F(AntiGravitationTest, DirectionsInACircleFallStraightDownInstead) {
    SlotTest::Board board(SlotTest::Column(2));
    Engine::GameObject* go = Engine::GameObject::Create("AntiGravitation");
    auto* extension = go->AddComponent<AntiGravitation>();
    extension->info[int2(0, 0)]["Top"].SetBool(true);
    extension->info[int2(0, 1)]["Bottom"].SetBool(true);
    extension->Setup(extension->info);
    EXPECT_EQ(FallingSides(board(0, 0)), std::vector<Side>{Side::Bottom});
}

} // namespace
