#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

const char* kGolden = LV_SOURCE_DIR "/tests/fixtures/golden/SampleScene.png";

// The sample scene drawn by the software renderer into a 1280 x 720 offscreen target.
SurfacePtr RenderSample(Runtime& rt) {
    Screen::SetResolution(1280, 720);
    Assets::SetSource(std::make_unique<FolderAssetSource>(LV_SOURCE_DIR "/tests/fixtures"));
    RegisterTemplateScene("Sample", "Sample/SampleScene");
    SceneManager::LoadScene("Sample");
    auto device = SdlRenderDevice::Offscreen(1280, 720);
    if (!device) return nullptr;
    rt.SetRenderCallback([&device] { RenderPipeline::Render(*device); });
    rt.StepFrames(3);
    rt.SetRenderCallback(nullptr);
    return device->ReadPixels();
}

std::string OutputDir() {
    std::string dir = std::string(LV_RUNTIME_DIR) + "/../golden-out";
    std::filesystem::create_directories(dir);
    return dir;
}

class GoldenImage : public ::testing::Test {
protected:
    void TearDown() override { Assets::SetSource(nullptr); }
    Runtime runtime;
};

TEST_F(GoldenImage, SampleSceneMatchesTheStoredImage) {
    SurfacePtr actual = RenderSample(runtime);
    ASSERT_TRUE(actual);
    if (std::getenv("LV_UPDATE_GOLDEN")) {
        ASSERT_EQ(IMG_SavePNG(actual.get(), kGolden), 0);
        GTEST_SKIP() << "golden image rewritten: " << kGolden;
    }
    SurfacePtr loaded(IMG_Load(kGolden));
    ASSERT_TRUE(loaded) << kGolden;
    SurfacePtr golden(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(golden->w, actual->w);
    ASSERT_EQ(golden->h, actual->h);

    // Colour only, with a small tolerance: glyph edges may move a shade between FreeType builds.
    constexpr int kTolerance = 24;
    SurfacePtr diff(SDL_CreateRGBSurfaceWithFormat(0, actual->w, actual->h, 32, SDL_PIXELFORMAT_RGBA32));
    long differing = 0;
    int worst = 0;
    for (int y = 0; y < actual->h; ++y)
        for (int x = 0; x < actual->w; ++x) {
            Color a = PixelAt(actual.get(), x, y), g = PixelAt(golden.get(), x, y);
            int d =
                std::max({std::abs(a.R8() - g.R8()), std::abs(a.G8() - g.G8()), std::abs(a.B8() - g.B8())});
            worst = std::max(worst, d);
            auto* p = static_cast<uint8_t*>(diff->pixels) + static_cast<size_t>(y) * diff->pitch + x * 4;
            p[0] = p[1] = p[2] = static_cast<uint8_t>(std::min(255, d * 4));
            p[3] = 255;
            if (d > kTolerance) ++differing;
        }
    const double share = static_cast<double>(differing) / (actual->w * actual->h);
    if (share > 0.002) {
        std::string dir = OutputDir();
        IMG_SavePNG(actual.get(), (dir + "/SampleScene.actual.png").c_str());
        IMG_SavePNG(diff.get(), (dir + "/SampleScene.diff.png").c_str());
        ADD_FAILURE() << differing << " pixels (" << share * 100 << "%) differ by more than " << kTolerance
                      << " (worst " << worst << "); see " << dir;
    }
}

TEST_F(GoldenImage, TheTitleShowsBothScriptsInTheSameRender) {
    SurfacePtr actual = RenderSample(runtime);
    ASSERT_TRUE(actual);
    GameObject* title = GameObject::Find("Canvas/Panel/Title");
    ASSERT_TRUE(title);
    // The title is centred across the panel: "关卡" in its left part, "Level 12" in its right part.
    Vector3 c[4];
    static_cast<UI::RectTransform*>(title->transform())->GetWorldCorners(c);
    const Camera* cam = Camera::Main();
    Vector3 lo = cam->WorldToScreenPoint(c[0]), hi = cam->WorldToScreenPoint(c[2]);
    const int x0 = static_cast<int>(lo.x), x1 = static_cast<int>(hi.x);
    const int y0 = 720 - static_cast<int>(hi.y), y1 = 720 - static_cast<int>(lo.y);
    const Color gold = *Color::FromHex("#ffd27a");
    std::vector<int> inkColumns;
    for (int x = x0; x < x1; ++x) {
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            ink += Near(PixelAt(actual.get(), x, y), gold, 40);
        if (ink > 0) inkColumns.push_back(x);
    }
    ASSERT_FALSE(inkColumns.empty());
    const int left = inkColumns.front(), right = inkColumns.back(), width = right - left;
    auto inkBetween = [&](float from, float to) {
        return std::count_if(inkColumns.begin(), inkColumns.end(),
                             [&](int x) { return x >= left + width * from && x < left + width * to; });
    };
    EXPECT_GT(inkBetween(0.0f, 0.25f), 30); // two CJK glyphs
    EXPECT_GT(inkBetween(0.55f, 1.0f), 60); // "Level 12"
}

} // namespace
