#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "boosters/BoosterBoard.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "src/board/design/LevelDesignReader.h"
#include "src/boosters/bonus/BombsBonus.h"
#include "support/BoardGolden.h"

using namespace Match3;
using BoosterTest::BoosterBoard;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Level 1 as it ships, built by the field with a seeded random and its goals taken as met, enters its
// bonus with four moves left: the picture is taken once the four rockets have grown on their chips,
// before the first goes off. Drawn by the software renderer and compared by colour with the
// checked-in picture; LV_UPDATE_GOLDEN=1 writes the picture instead (look at it before checking in).
TEST(BonusGoldenTest, LevelOneBonusRockets) {
    BoosterBoard board;
    Engine::Random::InitState(1);
    LevelDesignCatalog catalog;
    catalog.contents = {"SimpleChip", "SlotGenerator"};
    catalog.goals = {"ColorCollectionGoal"};
    LevelDesignReadResult read = ReadLevelDesign(
        ReadFile(std::string(LV_SOURCE_DIR) + "/content/bundles/Match3Submodule/Export/levels/Release/LevelItem_1.json"),
        catalog);
    ASSERT_TRUE(read) << read.error;
    board.design = read.design->Clone();
    board.design.goals.clear();
    LevelDesign::selected = &board.design;
    Engine::Coroutine build = board.field->StartCoroutine(board.field->CreateField(board.design));
    for (int i = 0; i < 20 && build.IsRunning(); ++i) board.runtime.StepFrames(1);
    ASSERT_FALSE(build.IsRunning());
    BoardHooks::Get().beginGravity = [] { return false; };
    board.BeginSession(4);

    auto* bonus = Engine::GameObject::Create("BombBonus")->AddComponent<BombsBonus>();
    bonus->bombTypes = {37, 38, 39};
    ILiveContent::Add(bonus);
    const int rockets = BombsBonus::rocketsAdded;
    Engine::Coroutine phase = bonus->StartCoroutine(bonus->Logic());
    board.Seconds(1.45f);
    ASSERT_TRUE(phase.IsRunning());
    phase.Stop();
    EXPECT_EQ(BombsBonus::rocketsAdded - rockets, 4);
    EXPECT_EQ(board.Moves(), 0);
    // The test run has no built-in settings beside it; nothing else may go wrong.
    for (const std::string& e : board.errors) EXPECT_EQ(e.rfind("GameConfig: cannot read", 0), 0u) << e;

    TestSupport::ExpectBoardGolden(*board.field, board.design.width(), board.design.height(), "boosters/level1_bonus");
}

} // namespace
