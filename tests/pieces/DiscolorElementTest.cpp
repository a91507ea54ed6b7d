/*
 * Drives candles, written K in the board rows, through setup and finished moves, and checks which
 * colour they show and what breaks them. Where a test sets candleRules it does so before Build,
 * because the candle takes its rules and its starting colour during setup. EndMove then steps the
 * colour, while Match and a slot's Hit try to break the candle. Tests that loop over cases make a
 * new board for each case; the others use the board they inherit from the fixture.
 */
#include <gtest/gtest.h>

#include <set>

#include "ChipBoard.h"
#include "src/pieces/DiscolorElement.h"

using namespace Match3;
using ChipTest::ChipBoard;
using ChipTest::ColourList;

namespace {

class DiscolorElementTest : public ChipBoard, public ::testing::Test {};

// In the rule lists below, the entries 0, 1, 2 and 3 stand for red, green, blue and yellow.
constexpr ItemColor R = ItemColor::Red, G = ItemColor::Green, B = ItemColor::Blue, Y = ItemColor::Yellow;

TEST(DiscolorElementCases, ColoursMoveByMoveFromTheCyclicList) {
    struct Case {
        const char* what;
        const char* piece;
        std::vector<int> list;
        // The colour after setup, then after each move.
        std::vector<ItemColor> colours;
        bool errorLine;
    };
    // An unknown start uses up the first entry at setup: {0, 2} shows red, then blue, red, blue. A
    // known start uses up none: yellow with {2, 1} stays yellow until the first move takes 2
    // (blue), then 1 (green), then wraps to blue. In {7, 1, -1, 3} just 1 and 3 count, so the
    // cycle is green, yellow, green.
    const Case cases[] = {
        {"unknown start takes the first entry, then cycles", "K", {0, 2}, {R, B, R, B}, false},
        {"a known start keeps its colour until the first move takes the first entry", "Ky", {2, 1}, {Y, B, G, B}, false},
        {"the first entry may be the colour it has", "Kr", {0, 1}, {R, R, G}, false},
        {"entries outside 0-5 are passed over", "K", {7, 1, -1, 3}, {G, Y, G}, true},
        {"no valid entry: a known colour never changes", "Kb", {6, 100}, {B, B, B}, true},
        {"an empty list: a known colour never changes", "Kg", {}, {G, G}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChipBoard board;
        board.candleRules = ColourList(c.list);
        ASSERT_TRUE(board.Build({"g " + std::string(c.piece)}));
        auto* candle = board.Piece<DiscolorElement>(1, 0);
        ASSERT_NE(candle, nullptr);
        EXPECT_EQ(candle->color(), c.colours[0]);
        for (size_t m = 1; m < c.colours.size(); ++m) {
            board.EndMove();
            EXPECT_EQ(candle->color(), c.colours[m]) << "after move " << m;
        }
        // Bad entries must leave an error line and an empty list must not, so the presence of
        // errors is compared both ways.
        EXPECT_EQ(!board.errors.empty(), c.errorLine);
    }
}

TEST_F(DiscolorElementTest, OnlyAMatchedChipOfItsColourBesideItBreaksIt) {
    candleRules = ColourList({0, 2});
    ASSERT_TRUE(Build({"b b b", "g K r", "b b b"}));
    auto* candle = Piece<DiscolorElement>(1, 1);
    ASSERT_EQ(candle->color(), R);
    // The two attacks that must fail come first, since the red match at the end destroys the
    // candle.
    Match({{0, 1}});
    EXPECT_FALSE(candle->destroying()) << "a green chip matched beside a red candle";
    At(1, 2)->Hit(HitReason::BombExplosion, nullptr);
    EXPECT_FALSE(candle->destroying()) << "an explosion beside it";
    Match({{2, 1}});
    EXPECT_TRUE(candle->destroying());
}

TEST(DiscolorElementCases, AHitOnItsSlotDestroysIt) {
    for (HitReason reason : {HitReason::BombExplosion, HitReason::Booster}) {
        ChipBoard board;
        board.candleRules = ColourList({0});
        ASSERT_TRUE(board.Build({"g K"}));
        board.At(1, 0)->Hit(reason, nullptr);
        EXPECT_TRUE(board.Piece<DiscolorElement>(1, 0)->destroying());
    }
}

TEST_F(DiscolorElementTest, ACoveredCandleKeepsItsColourAndMarkAndTheBoardIsMarkedChanged) {
    candleRules = ColourList({0, 2});
    ASSERT_TRUE(Build({"r K K"}));
    auto* free = Piece<DiscolorElement>(1, 0);
    auto* covered = Piece<DiscolorElement>(2, 0);
    Cage(2, 0);
    // Set by hand, so that a move that touched the covered candle's mark would show.
    covered->alreadyDiscolor = true;
    // Cleared last, so that a true value afterwards comes from the move and not from building or
    // caging.
    Slot::dirty = false;
    EndMove();
    EXPECT_EQ(free->color(), B);
    EXPECT_EQ(covered->color(), R);
    EXPECT_TRUE(covered->alreadyDiscolor);
    EXPECT_TRUE(Slot::dirty);
}

TEST_F(DiscolorElementTest, AGeneratedCandleTakesALevelColourAndKeepsIt) {
    ASSERT_TRUE(Build({"g ."}));
    auto* candle = dynamic_cast<DiscolorElement*>(field->CreateNewContent(36, "DiscolorElement", At(1, 0), {}, ItemColor::Unknown, nullptr));
    ASSERT_NE(candle, nullptr);
    const ItemColor first = candle->color();
    EXPECT_TRUE(ItemColorUtils::IsPhysicalColor(first));
    EndMove();
    EXPECT_EQ(candle->color(), first);
    EXPECT_EQ(candle->ElementDiscolor(), 0);
}

TEST_F(DiscolorElementTest, AReusedCandleForgetsItsRulesAndPlaceInTheList) {
    candleRules = ColourList({0, 2, 3});
    ASSERT_TRUE(Build({"g K"}));
    auto* candle = Piece<DiscolorElement>(1, 0);
    EndMove();
    // Setup took entry 0 and the move took entry 1, so the index has come to 2, the next entry to
    // use.
    ASSERT_EQ(candle->index, 2);
    Reuse(candle);
    EXPECT_EQ(candle->index, 0);
    EXPECT_FALSE(candle->discolorData.has_value());
    EXPECT_FALSE(candle->alreadyDiscolor);
}

// Rules drawing by weights, in a level of three colours: each colour comes from the group's weights
// as the generators fit them to the level (a colour the group lacks gets the generators' share).
TEST(DiscolorElementCases, WeightedRulesDrawByTheGroupsWeights) {
    struct Case {
        std::vector<ItemColor> keys;
        std::vector<int> weights;
        std::vector<ItemColor> allowed;
    };
    const Case cases[] = {
        {{R, G, B}, {0, 10, 0}, {G}},
        {{R, G, B}, {10, 0, 10}, {R, B}},
        {{}, {}, {R, G, B}},
    };
    for (const Case& c : cases) {
        ChipBoard board;
        board.colorCount = 3;
        DiscolorElementExtension rules;
        rules.activeDiscolorRandom = true;
        rules.discolorElementOfGroup.keys = c.keys;
        rules.discolorElementOfGroup.values = c.weights;
        board.candleRules = rules;
        ASSERT_TRUE(board.Build({"g K"}));
        auto* candle = board.Piece<DiscolorElement>(1, 0);
        std::set<ItemColor> seen;
        // The draws are checked in one direction: no colour outside the allowed set may turn up.
        // An allowed colour that happens not to be drawn is no failure, so the result does not
        // hang on chance.
        for (int move = 0; move < 12; ++move) {
            seen.insert(candle->color());
            board.EndMove();
        }
        for (ItemColor colour : seen)
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), colour), c.allowed.end())
                << "colour " << static_cast<int>(colour);
        EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    }
}

} // namespace
