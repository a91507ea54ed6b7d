#include <gtest/gtest.h>

#include "OverlayBoard.h"
#include "src/board/IChip.h"
#include "src/pieces/Glass.h"
#include "src/pieces/Grass.h"
#include "src/pieces/IceBubble.h"
#include "src/pieces/SodaBottle.h"
#include "src/pieces/SodaBottleSameColor.h"
#include "support/BoardGolden.h"

using namespace Match3;
using PieceTest::OverlayBoard;

namespace {

void ExpectGolden(OverlayBoard& board, int columns, int rows, const std::string& name) {
    TestSupport::ExpectBoardGolden(*board.field, columns, rows, "pieces/" + name);
}

// Every overlay at setup: a net, moss, glass, bubbles and frost bubbles of one to three layers, a
// teleport and its exit, an ink crate of four colours and a blue single-ink crate.
TEST(OverlayGoldenTest, EveryOverlayAndCrateAtSetup) {
    OverlayBoard board;
    BoardHooks::Get().beginGravity = [] { return false; };
    board.colorCount = 4;
    ASSERT_TRUE(board.BuildCells({"r+N g+M1 b+M2 y+M3 p+G1 o+G2 r+G3 g",
                                  "b+U1 y+U2 p+U3 o+F1 r+F2 g+F3 b+T7,3 y", "Q . Qb . r g b y",
                                  ". . . . r g b y"}));
    board.Seconds(1.5f);
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    ExpectGolden(board, 8, 4, "overlays_at_setup");
}

// After play: an ink crate with its red and blue bottles emptied, a red single-ink crate down one
// bottle, moss of three down to two, a pane of three down to one, a frost bubble of three down to one.
TEST(OverlayGoldenTest, HalfEmptyCratesAndOverlaysDownByHits) {
    OverlayBoard board;
    BoardHooks::Get().beginGravity = [] { return false; };
    board.colorCount = 4;
    ASSERT_TRUE(board.BuildCells({"r b r g y y", "Q . Qr . y+M3 p+F3", ". . . . o+G3 g"}));
    auto matched = [&](int x, int y) { board.At(x, y)->chip()->Hit(HitReason::Matching, nullptr, false); };
    matched(0, 2);
    matched(2, 2);
    board.Seconds(1.0f);
    board.EndMove();
    matched(1, 2);
    board.At(4, 1)->Hit(HitReason::BombExplosion, nullptr);
    board.At(4, 0)->Hit(HitReason::BombExplosion, nullptr);
    board.At(4, 0)->Hit(HitReason::BombExplosion, nullptr);
    matched(5, 2);
    matched(5, 0);
    board.Seconds(2.0f);
    EXPECT_EQ(dynamic_cast<SodaBottle*>(board.At(0, 1)->block())->layer(), 2);
    EXPECT_EQ(dynamic_cast<SodaBottleSameColor*>(board.At(2, 1)->block())->layer(), 3);
    EXPECT_EQ(dynamic_cast<Grass*>(board.At(4, 1)->mask())->layer(), 2);
    EXPECT_EQ(board.Modifier<Glass>(4, 0)->layer(), 1);
    EXPECT_EQ(dynamic_cast<IceBubble*>(board.At(5, 1)->chip()->chipModifier())->layer(), 1);
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    ExpectGolden(board, 6, 3, "overlays_in_play");
}

} // namespace
