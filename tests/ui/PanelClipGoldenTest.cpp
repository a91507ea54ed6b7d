#include <gtest/gtest.h>

#include "support/GoldenCompare.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "UITestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Texture.h"
#include "src/ui/BackEventManager.h"
#include "src/ui/BaseUI.h"

namespace {

std::shared_ptr<Engine::Texture> Shoot(Engine::SdlRenderDevice& device) {
    device.BeginFrame();
    Engine::RenderPipeline::Render(device);
    return Engine::Texture::FromSurface(device.ReadPixels(), "shot");
}

// The exit dialog opens through its clip: the frames at the clip's start, middle and end, drawn by
// the software renderer, against checked-in pictures (colour only). LV_UPDATE_GOLDEN=1 writes the
// pictures instead (look at them before checking them in).
TEST(PanelClipGoldenTest, TheExitDialogsOpeningClipMovesIt) {
    UITest::ScopedConfig config(false);
    UITest::ScopedContent content;
    Engine::Runtime rt;
    UIManager* ui = UITest::MakeUIManager(rt);
    BaseUI* panel = ui->ShowUI(BackEventManager::ExitGamePath);
    ASSERT_NE(panel, nullptr);
    auto* animator = panel->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));
    const float length = animator->GetCurrentAnimatorStateInfo().length;
    ASSERT_GT(length, 0.3f);

    auto device = Engine::SdlRenderDevice::Offscreen(1280, 720);
    ASSERT_NE(device, nullptr);
    struct Frame {
        const char* name;
        float normalizedTime;
        std::shared_ptr<Engine::Texture> shot;
    };
    Frame frames[] = {{"start", 0, nullptr}, {"middle", 0.5f, nullptr}, {"end", 1, nullptr}};
    const bool update = TestSupport::UpdatingGoldens();
    auto goldenOf = [](const Frame& f) {
        return UITest::FixtureRoot() + "/golden/exit_game_open_" + f.name + ".png";
    };
    const double dt = 1.0 / 60;
    int stepped = 0;
    for (Frame& f : frames) {
        // The first frame the panel is drawn in is the clip's start.
        const int target = std::max(1, static_cast<int>(std::lround(f.normalizedTime * length / dt)));
        rt.StepFrames(target - stepped, dt);
        stepped = target;
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, f.normalizedTime, 0.05f)
            << f.name;
        f.shot = Shoot(*device);
        ASSERT_NE(f.shot, nullptr);
        if (update) {
            ASSERT_TRUE(device->SaveScreenshot(goldenOf(f)));
        }
    }
    // The clip moved the panel: each frame is far from the others.
    const int pixels = frames[0].shot->Width() * frames[0].shot->Height();
    EXPECT_GT(TestSupport::DifferingPixels(*frames[0].shot, *frames[1].shot), pixels / 50);
    EXPECT_GT(TestSupport::DifferingPixels(*frames[1].shot, *frames[2].shot), pixels / 200);

    if (update) GTEST_SKIP() << "golden pictures written";
    for (const Frame& f : frames) {
        const std::string golden = goldenOf(f);
        auto expected = Engine::Texture::Load(golden);
        ASSERT_NE(expected, nullptr) << "missing " << golden;
        TestSupport::ExpectSameColours(*f.shot, *expected, f.name);
    }
}

} // namespace
