#include <gtest/gtest.h>

#include "CrateBoard.h"
#include "support/BoardGolden.h"

using namespace Match3;
using PieceTest::CrateBoard;

namespace {

void ExpectGolden(CrateBoard& board, int columns, int rows, const std::string& name) {
    TestSupport::ExpectBoardGolden(*board.field, columns, rows, "pieces/" + name);
}

// Every look at setup: paper crates of 1 to 3 layers and a plain stacked one, dyed crates of each
// colour and of 1 to 3 layers (each carrying the plain chip's shape of its colour), an iron crate, a
// stone post, padlocks of 3 and 12 over chips, soot, and frost over chips joined into one outline.
TEST(CrateGoldenTest, EveryBlockLayerAndColourAtSetup) {
    CrateBoard board;
    BoardHooks::Get().beginGravity = [] { return false; };
    ASSERT_TRUE(board.BuildBlocks({"X1 X2 X3 Q2 F P", "Cr1 Cg2 Cb3 Cy1 Cp2 Co3", "L3r L12g Z Z Ib Iy",
                                   "r g b Ir Ig Ip"}));
    board.Seconds(1.5f);
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    ExpectGolden(board, 6, 4, "crates_at_setup");
}

// After hits: a paper crate and a dyed crate down a layer, a padlock counted down, one frost melted
// out of the joined outline.
TEST(CrateGoldenTest, StatesReachedByHits) {
    CrateBoard board;
    BoardHooks::Get().beginGravity = [] { return false; };
    ASSERT_TRUE(board.BuildBlocks({"X3 Cb3 L3r Ig Ib", "r g b Iy Ip"}));
    board.Seconds(0.2f);
    for (int x : {0, 1, 2, 3}) board.At(x, 1)->Hit(HitReason::BombExplosion, nullptr);
    board.Seconds(1.5f);
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    ExpectGolden(board, 5, 2, "crates_after_hits");
}

} // namespace
