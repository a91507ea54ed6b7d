#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Texture.h"
#include "src/board/field/FieldAssistant.h"
#include "support/GoldenCompare.h"

namespace TestSupport {

// Draws a built board with the software renderer through a camera over its first `columns` x `rows`
// slots, 60 pixels a row, and compares it by colour with tests/fixtures/golden/<name>.png;
// LV_UPDATE_GOLDEN=1 writes the picture instead (look at it before checking it in).
inline void ExpectBoardGolden(Match3::FieldAssistant& field, int columns, int rows, const std::string& name) {
    const Engine::Vector3 first = field.GetSlotPostion(0, 0);
    const Engine::Vector3 last = field.GetSlotPostion(columns - 1, rows - 1);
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

    const std::string golden = std::string(LV_SOURCE_DIR) + "/tests/fixtures/golden/" + name + ".png";
    if (UpdatingGoldens()) {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        ASSERT_TRUE(device->SaveScreenshot(golden));
        GTEST_SKIP() << "golden picture written to " << golden;
    }
    auto expected = Engine::Texture::Load(golden);
    ASSERT_NE(expected, nullptr) << "missing " << golden;
    ExpectSameColours(*shot, *expected, name);
}

} // namespace TestSupport
