#pragma once
#include <string>
#include <vector>

#include "PieceBoard.h"

// The board of the open/closed, once-per-move and colour-changing chips' tests: the piece board, its
// level numbered 21 unless a test says otherwise.
namespace ChipTest {

using PieceTest::ColourList;
using PieceTest::CountingCage;
using PieceTest::ReactionHost;

class ChipBoard : public PieceTest::PieceBoard {
public:
    bool Build(const std::vector<std::string>& rows, int level = 21) { return PieceBoard::Build(rows, level); }
    bool BuildSlots(int width, int height, int level = 21) { return PieceBoard::BuildSlots(width, height, level); }
};

} // namespace ChipTest
