#include <gtest/gtest.h>

#include "PieceBoard.h"
#include "engine/core/Transform.h"
#include "src/rules/LevelHelper.h"
#include "support/BoardGolden.h"

using namespace Match3;
using PieceTest::PieceBoard;

namespace {

void ExpectGolden(PieceBoard& board, int columns, int rows, const std::string& name) {
    TestSupport::ExpectBoardGolden(*board.field, columns, rows, "pieces/" + name);
}

// Every bomb in every look: the colour bomb, the plain bomb, the cross bomb and the coloured node
// bomb in each colour (each carrying the plain chip's shape of its colour), then the bomb, the rocket
// along its row and along its column, the cross rocket and the node bomb.
TEST(BombGoldenTest, EveryBombInEveryColourAndLook) {
    PieceBoard board;
    BoardHooks::Get().beginGravity = [] { return false; };
    ASSERT_TRUE(board.Build({". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."}));
    const int coloured[] = {39, 44, 45, 48};
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 6; ++c)
            ASSERT_NE(board.field->Add(coloured[row], board.At(c, 4 - row), static_cast<ItemColor>(c), HitReason::Replace),
                      nullptr);
    LevelHelper::Inst()->rocketDirection = 1;
    ASSERT_NE(board.field->Add(38, board.At(0, 0), ItemColor::Unknown, HitReason::Replace), nullptr);
    ASSERT_NE(board.field->Add(37, board.At(1, 0), ItemColor::Unknown, HitReason::Replace), nullptr);
    LevelHelper::Inst()->rocketDirection = 2;
    ASSERT_NE(board.field->Add(37, board.At(2, 0), ItemColor::Unknown, HitReason::Replace), nullptr);
    LevelHelper::Inst()->rocketDirection = 0;
    ASSERT_NE(board.field->Add(46, board.At(3, 0), ItemColor::Unknown, HitReason::Replace), nullptr);
    ASSERT_NE(board.field->Add(47, board.At(4, 0), ItemColor::Unknown, HitReason::Replace), nullptr);
    ASSERT_NE(board.field->Add(21, board.At(5, 0), ItemColor::Red, HitReason::Replace), nullptr);
    board.Seconds(0.2f);
    ExpectGolden(board, 6, 5, "bombs_at_setup");
}

} // namespace
