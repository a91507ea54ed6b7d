/*
 * Tests two blocks that react to hits and to matches beside them: lamps that go dark and break as
 * a group, and flower pots that plant moss when their last layer breaks. Lamps are written L with
 * a group number, pots P with a layer count, and the top row of the text has the highest y. A hit
 * changes the lamp's state and condemns a finished group at once, while the removal of pieces
 * needs Seconds to run. Pots also raise a static flag that the rules read through RuleSeams, so
 * their tests use a board that sets this up and resets the seams afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pieces/BlockBoard.h"
#include "src/board/IChip.h"
#include "src/pieces/FlowerPot.h"
#include "src/pieces/LightGroup.h"
#include "src/pieces/PieceSeams.h"
#include "src/rules/RuleSeams.h"

using namespace Match3;
using namespace PieceTest;

namespace {

// The flag and both drawings have to agree: the open drawing shown, the closed one hidden. A lamp
// that lacks either drawing does not count as lit.
bool Lit(LightGroup* lamp) {
    return !lamp->turnOff && lamp->openLayer && lamp->openLayer->ActiveSelf() && lamp->closeLayer &&
           !lamp->closeLayer->ActiveSelf();
}

// Group 1: (0, 1), (1, 1), (2, 1); group 2: (3, 1).
const std::vector<std::string> kLamps = {"r g b y", "L1 L1 L1 L2", "g S p o"};

// The lamp's two groupmates stay lit here, so the second hit has nothing to complete and the lamp
// must outlive it.
TEST(LampTest, AnyHitDarkensALitLampAndOnlyItsGroupBreaksADarkOne) {
    BlockBoard board;
    ASSERT_TRUE(board.BuildBlocks(kLamps));
    auto* lamp = board.Block<LightGroup>(0, 1);
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(Lit(lamp));
    // A blast covering the lamp twice: the first hit darkens it, the second does nothing.
    EXPECT_EQ(board.At(0, 1)->Hit(HitReason::BombExplosion, nullptr), 0);
    EXPECT_TRUE(lamp->turnOff);
    EXPECT_FALSE(lamp->openLayer->ActiveSelf());
    EXPECT_TRUE(lamp->closeLayer->ActiveSelf());
    EXPECT_EQ(board.At(0, 1)->Hit(HitReason::BombExplosion, nullptr), 0);
    board.Seconds(0.5f);
    EXPECT_TRUE(PieceBoard::Alive(lamp));
    EXPECT_EQ(board.Condemned("LightGroup"), 0);
}

struct LampCase {
    const char* what;
    std::vector<int2> matched;
    std::vector<bool> lit; // the four lamps left to right
};

class LampTouches : public ::testing::TestWithParam<LampCase> {};

TEST_P(LampTouches, AMatchedChipBesideALitLampDarkensIt) {
    BlockBoard board;
    ASSERT_TRUE(board.BuildBlocks(kLamps));
    board.Match(GetParam().matched);
    // All four lamps are checked, because a match must darken just the lamp it touches and not the
    // rest of its group. In the first case the chip at (0, 2) darkens the lamp at (0, 1), and the
    // lamps at x = 1 and 2 stay lit although they share group 1.
    for (int x = 0; x < 4; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Lit(board.Block<LightGroup>(x, 1)), GetParam().lit[static_cast<size_t>(x)]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LampTouches,
    ::testing::Values(LampCase{"a chip above", {{0, 2}}, {false, true, true, true}},
                      LampCase{"a chip above the middle lamp", {{1, 2}}, {true, false, true, true}},
                      LampCase{"a chip below the last lamp", {{3, 0}}, {true, true, true, false}}));

TEST(LampTest, APebbleDestroyedBesideALampLeavesItLit) {
    BlockBoard board;
    ASSERT_TRUE(board.BuildBlocks(kLamps));
    // The pebble stands right below the lamp and is hit with the matching reason, yet it does not
    // count as a matched chip. The table above shows a matched chip in the same place, below a
    // lamp, darkening it.
    board.At(1, 0)->chip()->Hit(HitReason::Matching, nullptr, false);
    EXPECT_TRUE(Lit(board.Block<LightGroup>(1, 1)));
}

TEST(LampTest, TheLastDarkLampBreaksItsWholeGroupAtOnce) {
    BlockBoard board;
    ASSERT_TRUE(board.BuildBlocks(kLamps));
    std::vector<LightGroup*> group;
    for (int x = 0; x < 3; ++x)
        group.push_back(board.Block<LightGroup>(x, 1));
    auto* other = board.Block<LightGroup>(3, 1);
    // The lamps are darkened one at a time and in different ways: two by matches above them, the
    // third by a booster on its own cell. With two of three dark nothing is condemned; the third
    // hit brings the count to 3 without any time passing.
    board.Match({{0, 2}});
    board.Seconds(1.f); // dark since long ago, untouched since
    board.Match({{1, 2}});
    EXPECT_EQ(board.Condemned("LightGroup"), 0);
    board.At(2, 1)->Hit(HitReason::Booster, nullptr);
    EXPECT_EQ(board.Condemned("LightGroup"), 3) << "the three go together";
    board.Seconds(0.5f);
    for (LightGroup* lamp : group)
        EXPECT_FALSE(PieceBoard::Alive(lamp));
    EXPECT_TRUE(PieceBoard::Alive(other) && Lit(other)) << "another group is left alone";
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
}

TEST(LampTest, ANegativeGroupIsReportedAndReadAsGroupZero) {
    BlockBoard board;
    ASSERT_TRUE(board.BuildBlocks({"r g b", "L-1 L0 L1", "g S p"}));
    ASSERT_EQ(board.errors.size(), 1u);
    EXPECT_NE(board.errors.front().find("LightGroup: group -1 is below 0, group 0 is used"), std::string::npos)
        << board.errors.front();
    // The lamp of group 1 is still lit when the other two go, so a count of 2 also shows that it
    // neither holds group 0 back nor breaks with it.
    board.At(0, 1)->Hit(HitReason::Booster, nullptr);
    board.At(1, 1)->Hit(HitReason::Booster, nullptr);
    EXPECT_EQ(board.Condemned("LightGroup"), 2) << "the lamp of group -1 closes with group 0";
}

TEST(LampTest, ADarkLampUnderACageStillBreaksWithItsGroup) {
    BlockBoard board;
    ASSERT_TRUE(board.BuildBlocks({"r g", "L1 L1", "g b"}));
    auto* covered = board.Block<LightGroup>(0, 1);
    auto* open = board.Block<LightGroup>(1, 1);
    // The lamp has to be darkened before the cage goes on, since afterwards hits on the cell land
    // on the cage and matches beside it do not reach the lamp.
    board.At(0, 1)->Hit(HitReason::BombExplosion, nullptr);
    ASSERT_TRUE(covered->turnOff);
    CountingCage* cage = board.Cage(0, 1);
    // A match beside a caged lamp does not reach it.
    board.Match({{1, 2}});
    EXPECT_TRUE(open->turnOff);
    EXPECT_EQ(board.Condemned("LightGroup"), 2);
    EXPECT_EQ(cage->hits, 1) << "the group's hit on the cell lands on the cage";
    board.Seconds(0.5f);
    // The lamp is gone although the cage took the hit, so breaking the group does not depend on
    // that hit getting through.
    EXPECT_FALSE(PieceBoard::Alive(covered));
    EXPECT_FALSE(PieceBoard::Alive(open));
}

// ---------------------------------------------------------------- flower pots

class PotBoard : public BlockBoard {
public:
    PotBoard() {
        // The flag is static and would keep its value from an earlier test, so it is cleared
        // before any pot can break.
        FlowerPot::FlowerIncrease = false;
        // Fills the seams through which the rules reach the pieces; the last test calls
        // takeFlowerIncrease through them.
        PieceSeams::Install();
    }
    // The seams are shared state, so they are reset for the tests that run next.
    ~PotBoard() { RuleSeams::Reset(); }
};

struct PotCase {
    const char* what;
    std::vector<std::string> rows;
    int2 pot;
    // The moss expected over the three by three cells around the pot, less what lies off the board
    // or is a hole. In the middle that is 9, in a corner 2 times 2, so 4, and with two holes 9 - 2
    // = 7.
    int moss;
};

class PotCases : public ::testing::TestWithParam<PotCase> {};

TEST_P(PotCases, ABrokenPotPlantsMossOnItsCellAndTheExistingUnmaskedCellsAround) {
    PotBoard board;
    ASSERT_TRUE(board.BuildBlocks(GetParam().rows));
    auto* pot = board.Block<FlowerPot>(GetParam().pot.x, GetParam().pot.y);
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->layer(), 1);
    board.At(GetParam().pot.x, GetParam().pot.y)->Hit(HitReason::BombExplosion, nullptr);
    board.Seconds(1.f);
    EXPECT_FALSE(PieceBoard::Alive(pot));
    EXPECT_EQ(board.MossCount(), GetParam().moss);
    EXPECT_TRUE(FlowerPot::FlowerIncrease);
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Places, PotCases,
                         ::testing::Values(PotCase{"in the middle", {"r g b", "y P1 p", "o r g"}, {1, 1}, 9},
                                           PotCase{"in a corner", {"P1 g b", "y r p", "o r g"}, {0, 2}, 4},
                                           PotCase{
                                               "beside a hole", {"r # b", "y P1 p", "# r g"}, {1, 1}, 7}));

TEST(PotTest, MaskedCellsGetNoMossAndSeveralPotsMakeOneIncrease) {
    PotBoard board;
    ASSERT_TRUE(board.BuildBlocks({"r g b y o", "y P2 g P1 p", "o r g b r"}));
    auto* big = board.Block<FlowerPot>(1, 1);
    auto* small = board.Block<FlowerPot>(3, 1);
    EXPECT_EQ(big->layer(), 2);
    // Layer n is drawn by entry n - 1 of layerObjects, and the other entry is hidden: two layers
    // show entry 1, one layer shows entry 0.
    EXPECT_FALSE(big->layerObjects[0]->ActiveSelf());
    EXPECT_TRUE(big->layerObjects[1]->ActiveSelf());
    // A match beside the two-layer pot takes one layer and shows the first drawing.
    board.Match({{1, 2}});
    EXPECT_EQ(big->layer(), 1);
    EXPECT_TRUE(big->layerObjects[0]->ActiveSelf());
    EXPECT_FALSE(big->layerObjects[1]->ActiveSelf());
    // Both break in one move; the first's moss already masks the middle column, which the second
    // leaves alone.
    board.At(1, 1)->Hit(HitReason::BombExplosion, nullptr);
    board.At(3, 1)->Hit(HitReason::BombExplosion, nullptr);
    board.Seconds(1.f);
    EXPECT_FALSE(PieceBoard::Alive(big));
    EXPECT_FALSE(PieceBoard::Alive(small));
    // The first pot covers columns 0 to 2, which is 9 cells. The second reaches columns 2 to 4 but
    // skips column 2, which adds 6, so all 15 cells of the board have moss once.
    EXPECT_EQ(board.MossCount(), 9 + 6);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(board.MossOn(2, y), 1);
    // The rule takes the flag once after the move's reactions, however many pots broke.
    EXPECT_TRUE(RuleSeams::Get().takeFlowerIncrease());
    // Taking the flag also clears it, so a second call finds nothing even though two pots broke.
    EXPECT_FALSE(RuleSeams::Get().takeFlowerIncrease());
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
}

} // namespace
