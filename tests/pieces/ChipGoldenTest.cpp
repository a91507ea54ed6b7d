#include <gtest/gtest.h>

#include "PieceBoard.h"
#include "engine/core/Transform.h"
#include "support/BoardGolden.h"
#include "src/pieces/LayeredNeighbourChip.h"

using namespace Match3;
using PieceTest::PieceBoard;

namespace {

void ExpectGolden(PieceBoard& board, int columns, int rows, const std::string& name) {
    TestSupport::ExpectBoardGolden(*board.field, columns, rows, "pieces/" + name);
}

// Every look of the chips that break beside matches and of the ingredients: the lanterns and purses
// at each layer count, the dyed lanterns in each colour (each carrying the plain chip's shape of its
// colour), then the pebble, wax pot, wax drip and glass star beside a yellow chip, a key, a key on an
// exit, an exit alone and a bell.
TEST(ChipGoldenTest, EveryLayerColourAndKind) {
    PieceBoard board;
    BoardHooks::Get().beginGravity = [] { return false; };
    ASSERT_TRUE(board.Build({"B1 B2 B3 C1 C2 C3 G .", "Dr Dg Db Dy Dp Do . .", "S H W R y I I+X .+X"}));
    board.Seconds(0.2f);
    EXPECT_TRUE(board.errors.empty()) << board.errors.front();
    ExpectGolden(board, 8, 3, "chips_at_setup");
}

// The lanterns and purses after losing layers: each shows the drawing of the layers left, as one set
// up with that many.
TEST(ChipGoldenTest, LayersLostOneByOne) {
    PieceBoard board;
    BoardHooks::Get().beginGravity = [] { return false; };
    ASSERT_TRUE(board.Build({"B3 B3 B3 C3 C3 C3"}));
    for (int x : {1, 2, 4, 5}) board.At(x, 0)->Hit(HitReason::BombExplosion, nullptr);
    for (int x : {2, 5}) board.At(x, 0)->Hit(HitReason::BombExplosion, nullptr);
    board.Seconds(0.2f);
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(board.Piece<LayeredNeighbourChip>(x, 0)->layer(), 3 - x % 3) << x;
    ExpectGolden(board, 6, 1, "chips_layers_lost");
}

} // namespace
