#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "boosters/BoosterBoard.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Texture.h"
#include "src/board/design/LevelDesignReader.h"
#include "src/boosters/bonus/BombsBonus.h"
#include "support/GoldenCompare.h"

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

    const int columns = board.design.width(), rows = board.design.height();
    const Engine::Vector3 first = board.field->GetSlotPostion(0, 0);
    const Engine::Vector3 last = board.field->GetSlotPostion(columns - 1, rows - 1);
    auto* camera = Engine::GameObject::Create("BoardCamera")->AddComponent<Engine::Camera>();
    camera->transform()->SetPosition({(first.x + last.x) / 2, (first.y + last.y) / 2, -10});
    camera->SetOrthographicSize(std::abs(last.y - first.y) / 2 + 0.6f);
    camera->SetBackgroundColor(Engine::Color{0.07f, 0.11f, 0.22f, 1});
    const int height = 60 * (rows + 1);
    const int width = height * (columns + 1) / (rows + 1);
    auto device = Engine::SdlRenderDevice::Offscreen(width, height);
    ASSERT_NE(device, nullptr);
    device->BeginFrame();
    Engine::RenderPipeline::Render(*device);
    auto shot = Engine::Texture::FromSurface(device->ReadPixels(), "shot");
    ASSERT_NE(shot, nullptr);

    const std::string golden = std::string(LV_SOURCE_DIR) + "/tests/fixtures/golden/boosters/level1_bonus.png";
    if (TestSupport::UpdatingGoldens()) {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        ASSERT_TRUE(device->SaveScreenshot(golden));
        GTEST_SKIP() << "golden picture written to " << golden;
    }
    auto expected = Engine::Texture::Load(golden);
    ASSERT_NE(expected, nullptr) << "missing " << golden;
    TestSupport::ExpectSameColours(*shot, *expected, "level1_bonus");
}

} // namespace
