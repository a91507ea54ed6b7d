#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CrateBoard.h"
#include "engine/core/Random.h"
#include "src/board/design/LevelDesignReader.h"
#include "src/pieces/Slime.h"
#include "support/BoardGolden.h"

using namespace Match3;
using PieceTest::CrateBoard;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Level 38 as it ships, built with the random seeded with 1, after one spent move in which no soot
// was hit: the ten soot cells of the level and the one they spread into, grown to full size.
TEST(CrateLevelGoldenTest, SootLevelAfterOneMove) {
    CrateBoard board;
    Engine::Random::InitState(1);
    Slime::crushed = false;
    LevelDesignCatalog catalog;
    catalog.contents = {"SimpleChip", "SlotGenerator", "Slime", "GrayBomb"};
    catalog.goals = {"SlimeGoal"};
    LevelDesignReadResult read = ReadLevelDesign(
        ReadFile(std::string(LV_SOURCE_DIR) + "/content/bundles/Match3Submodule/Export/levels/Release/LevelItem_38.json"),
        catalog);
    ASSERT_TRUE(read) << read.error;
    board.design = read.design->Clone();
    board.design.goals.clear();
    board.colorCount = board.design.colorCount;
    BoardHooks::Get().beginGravity = [] { return false; };
    ASSERT_TRUE(board.BuildSlots(board.design.width(), board.design.height(), 38));
    EXPECT_EQ(SlimeReaction::SlimedSlots().size(), 10u);
    board.EndMove();
    board.Seconds(1.5f);
    EXPECT_EQ(SlimeReaction::SlimedSlots().size(), 11u);
    for (const std::string& e : board.errors) ADD_FAILURE() << e;
    TestSupport::ExpectBoardGolden(*board.field, board.design.width(), board.design.height(), "pieces/level38_soot");
}

} // namespace
