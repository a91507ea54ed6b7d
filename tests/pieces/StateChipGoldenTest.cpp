#include <gtest/gtest.h>

#include "ChipBoard.h"
#include "engine/core/Transform.h"
#include "support/BoardGolden.h"
#include "src/pieces/OncePerMoveChip.h"
#include "src/pieces/Shell.h"

using namespace Match3;
using ChipTest::ChipBoard;
using ChipTest::ColourList;

namespace {

void ExpectGolden(ChipBoard& board, int columns, int rows, const std::string& name) {
    TestSupport::ExpectBoardGolden(*board.field, columns, rows, "pieces/" + name);
}

// Every look at setup: jars and shutters closed and open, lamps of 1 to 3 layers, gourds of 1 to 4,
// a whole cocoon, opened cocoons in each colour and candles in each colour (each coloured look
// carrying the plain chip's shape of its colour), once the setup's bursts are over.
TEST(StateChipGoldenTest, EveryStateLayerAndColourAtSetup) {
    ChipBoard board;
    BoardHooks::Get().beginGravity = [] { return false; };
    board.candleRules = ColourList({0});
    ASSERT_TRUE(board.Build({"J J+ L L+ U1 U2 U3", "M1 M2 M3 M4 E . .", "E1r E1g E1b E1y E1p E1o .",
                             "Kr Kg Kb Ky Kp Ko ."}));
    board.Seconds(1.5f);
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    ExpectGolden(board, 7, 4, "state_chips_at_setup");
}

// After play: a shutter opened by a hit and one open from the level closed by the move's end, a lamp
// and a gourd down by hits, a cocoon cracked and coloured by the match beside it.
TEST(StateChipGoldenTest, StatesReachedInPlay) {
    ChipBoard board;
    BoardHooks::Get().beginGravity = [] { return false; };
    ASSERT_TRUE(board.Build({"b b b b b b", "L L+ U3 M4 E b"}));
    board.EndMove();
    board.At(0, 0)->Hit(HitReason::BombExplosion, nullptr);
    board.At(2, 0)->Hit(HitReason::BombExplosion, nullptr);
    board.At(3, 0)->Hit(HitReason::BombExplosion, nullptr);
    board.Match({{4, 1}});
    board.Seconds(1.5f);
    EXPECT_TRUE(board.Piece<Shell>(0, 0)->open());
    EXPECT_FALSE(board.Piece<Shell>(1, 0)->open());
    EXPECT_EQ(board.Piece<OncePerMoveChip>(2, 0)->layer(), 2);
    EXPECT_EQ(board.Piece<OncePerMoveChip>(3, 0)->layer(), 3);
    EXPECT_EQ(board.Piece<OncePerMoveChip>(4, 0)->layer(), 1);
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    ExpectGolden(board, 6, 2, "state_chips_in_play");
}

} // namespace
