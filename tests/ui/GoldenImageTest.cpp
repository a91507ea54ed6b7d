#include <gtest/gtest.h>

#include "support/GoldenCompare.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "UITestSupport.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Texture.h"
#include "src/ui/TopBarItem.h"
#include "src/ui/TopBarManager.h"

namespace {

// The top bar and a toast over a sample panel, drawn by the software renderer and compared by colour
// with the checked-in picture. LV_UPDATE_GOLDEN=1 writes the picture instead (look at it before
// checking it in).
TEST(GoldenImageTest, TopBarAndToastOverASamplePanel) {
    UITest::ScopedConfig config(false);
    UITest::ScopedContent content;
    Engine::Runtime rt;
    UIManager* ui = UITest::MakeUIManager(rt);
    ASSERT_NE(ui->ShowUI("Prefab/Test/SamplePanel"), nullptr);
    TopBarManager* bar = TopBarManager::Inst();
    bar->GetItem(TopBarType::Coin)->setNum(1250);
    bar->GetItem(TopBarType::Energy)->setNum(5);
    bar->GetItem(TopBarType::Star)->setNum(36);
    rt.StepFrames(45); // the panel has opened
    ui->ShowMessage("Level 12 unlocked");
    rt.StepFrames(24); // the toast is on its way up

    auto device = Engine::SdlRenderDevice::Offscreen(1280, 720);
    ASSERT_NE(device, nullptr);
    device->BeginFrame();
    Engine::RenderPipeline::Render(*device);
    auto shot = Engine::Texture::FromSurface(device->ReadPixels(), "shot");
    ASSERT_NE(shot, nullptr);

    const std::string golden = UITest::FixtureRoot() + "/golden/topbar_toast.png";
    if (TestSupport::UpdatingGoldens()) {
        ASSERT_TRUE(device->SaveScreenshot(golden));
        GTEST_SKIP() << "golden picture written to " << golden;
    }
    auto expected = Engine::Texture::Load(golden);
    ASSERT_NE(expected, nullptr) << "missing " << golden;
    TestSupport::ExpectSameColours(*shot, *expected, "topbar_toast");
}

} // namespace
