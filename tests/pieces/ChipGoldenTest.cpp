#include <gtest/gtest.h>

#include <filesystem>

#include "PieceBoard.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/core/Transform.h"
#include "src/pieces/LayeredNeighbourChip.h"
#include "support/GoldenCompare.h"

using namespace Match3;
using PieceTest::PieceBoard;

namespace {

// Draws the board with the software renderer through a camera over its slots and compares it by
// colour with the checked-in picture; LV_UPDATE_GOLDEN=1 writes the picture instead (look at it
// before checking it in).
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
