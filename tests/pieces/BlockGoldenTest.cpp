#include <gtest/gtest.h>

#include "pieces/BlockBoard.h"
#include "src/pieces/CanTower.h"
#include "src/pieces/LightGroup.h"
#include "support/BoardGolden.h"

using namespace Match3;
using PieceTest::BlockBoard;

namespace {

// At setup: a paper dragon of three layers, a full lantern stack, a bell, a glow frog and one facing
// the other way, a lit lamp and flower pots of two and one layers.
TEST(BlockGoldenTest, EveryBlockAtSetup) {
    BlockBoard board;
    BoardHooks::Get().beginGravity = [] { return false; };
    ASSERT_TRUE(board.BuildBlocks({"Sh . Ct . Q F", ". . . . F2 L1", "P2 P1 . . . ."}));
    board.Seconds(1.5f);
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    TestSupport::ExpectBoardGolden(*board.field, 6, 3, "pieces/trigger_blocks_at_setup");
}

// After play: dragons of two and one layers, a stack down to four lanterns, a frog showing its
// finished face after its last bubble, a dark lamp beside a lit one of its group and one of another, a pot
// down to one layer.
TEST(BlockGoldenTest, StatesReachedInPlay) {
    BlockBoard board;
    BoardHooks::Get().beginGravity = [] { return false; };
    board.design.goals.emplace_back("BubbleGoal", 42);
    board.design.goals.back()["count"].SetInt(1);
    ASSERT_TRUE(board.BuildBlocks({"Sh . Sh . Ct .", ". . . . . .", "F L1 L1 L2 P2 ."}));
    board.Blast({{0, 2}}, board.NewSource());
    board.Blast({{2, 2}}, board.NewSource());
    board.Blast({{2, 2}}, board.NewSource());
    for (int i = 0; i < 5; ++i)
        board.At(4, 2)->Hit(HitReason::BombExplosion, nullptr);
    board.At(0, 0)->Hit(HitReason::Booster, nullptr);
    board.At(1, 0)->Hit(HitReason::Booster, nullptr);
    board.At(4, 0)->Hit(HitReason::Booster, nullptr);
    board.Seconds(2.5f);
    EXPECT_EQ(board.Block<CanTower>(4, 2)->layer(), 4);
    EXPECT_TRUE(board.Block<LightGroup>(1, 0)->turnOff);
    EXPECT_FALSE(board.Block<LightGroup>(2, 0)->turnOff);
    EXPECT_FALSE(board.Block<LightGroup>(3, 0)->turnOff);
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    TestSupport::ExpectBoardGolden(*board.field, 6, 3, "pieces/trigger_blocks_in_play");
}

} // namespace
