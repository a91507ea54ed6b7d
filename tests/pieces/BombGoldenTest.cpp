#include <gtest/gtest.h>

#include <filesystem>

#include "PieceBoard.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Texture.h"
#include "src/rules/LevelHelper.h"
#include "support/GoldenCompare.h"

using namespace Match3;
using PieceTest::PieceBoard;

namespace {

// Draws the board with the software renderer through a camera over its slots and compares it by
// colour with the checked-in picture; LV_UPDATE_GOLDEN=1 writes the picture instead.
void ExpectGolden(PieceBoard& board, int columns, int rows, const std::string& name) {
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

    const std::string golden = std::string(LV_SOURCE_DIR) + "/tests/fixtures/golden/pieces/" + name + ".png";
    if (TestSupport::UpdatingGoldens()) {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        ASSERT_TRUE(device->SaveScreenshot(golden));
        GTEST_SKIP() << "golden picture written to " << golden;
    }
    auto expected = Engine::Texture::Load(golden);
    ASSERT_NE(expected, nullptr) << "missing " << golden;
    TestSupport::ExpectSameColours(*shot, *expected, name);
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
