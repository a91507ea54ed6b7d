/*
 * Checks a moving band of light twice: as the polygons LightBand::At computes for a given time,
 * and as pixels drawn when a FlowLight sits on an image. The polygon test samples brightness
 * through LightAt. The pixel tests step a SweepRig to a known time, take the band's expected
 * middle from Centre, and compare two renders of that moment, with and without the light. Upright
 * and SweepRig must describe the same band, because Centre has its width and timing built in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "../engine/render/RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/LightBand.h"
#include "src/ui/MotionComponents.h"

namespace {

// An upright band, 0.2 of the width wide, crossing left to right in the first second of every two.
LightBandParams Upright() {
    LightBandParams p;
    // A quarter turn stands the band upright, so light varies along u alone, as LightAt requires.
    // Width and power keep their defaults, and the expected values below rely on them.
    p.angle = std::numbers::pi_v<float> / 2;
    p.duration = 1;
    p.interval = 2;
    return p;
}
// Where the middle of that band is, as a fraction of the width, at `time`.
float Centre(double time) {
    // The middle starts half a band left of the image and ends half a band right of it, travelling
    // 1.2 in one second: at 0.5 s it is at -0.1 + 0.6 = 0.5. Between 1 s and 2 s the result is
    // past the right edge and matches no drawn band.
    return -0.1f + 1.2f * static_cast<float>(std::fmod(time, 2.0));
}

float LightAt(const std::vector<std::vector<LightBandVertex>>& bands, float u) {
    // Upright bands: the light depends on u only, so any polygon edge crossing u tells it.
    float best = 0;
    for (const auto& poly : bands)
        for (size_t i = 0; i < poly.size(); ++i) {
            const LightBandVertex &a = poly[i], &b = poly[(i + 1) % poly.size()];
            // An edge of constant u has nothing to interpolate along and would divide by zero.
            if (a.uv.x == b.uv.x) continue;
            float t = (u - a.uv.x) / (b.uv.x - a.uv.x);
            if (t >= 0 && t <= 1) best = std::max(best, a.light + (b.light - a.light) * t);
        }
    // Stays 0 when no edge crosses u, so an empty band reads as dark.
    return best;
}

TEST(LightBandTest, TheBandCrossesOncePerIntervalAndFadesToItsEdges) {
    const LightBandParams p = Upright();
    EXPECT_TRUE(LightBand::At(p, 1.5).empty()) << "after the crossing, until the next interval";
    auto mid = LightBand::At(p, 0.5);
    ASSERT_FALSE(mid.empty());
    // The middle is at 0.5 and light falls linearly over the half width of 0.1: 0.05 away leaves
    // half, and 0.7 lies outside the band.
    EXPECT_NEAR(LightAt(mid, 0.5f), 1, 1e-4);
    EXPECT_NEAR(LightAt(mid, 0.55f), 0.5f, 1e-4);
    EXPECT_NEAR(LightAt(mid, 0.7f), 0, 1e-4);
    for (const auto& poly : mid)
        for (const auto& v : poly) {
            EXPECT_GE(v.uv.x, -1e-5f);
            EXPECT_LE(v.uv.x, 1 + 1e-5f);
            EXPECT_GE(v.uv.y, -1e-5f);
            EXPECT_LE(v.uv.y, 1 + 1e-5f);
        }
    EXPECT_NEAR(LightAt(LightBand::At(p, 2.5), 0.5f), 1, 1e-4) << "the next interval repeats it";
    LightBandParams back = p;
    back.dirFactor = 1;
    // Forward, the middle at 0.25 s would be -0.1 + 0.3 = 0.2; the other direction mirrors it to
    // 0.8.
    EXPECT_NEAR(LightAt(LightBand::At(back, 0.25), 0.8f), 1, 1e-4) << "the other way from the right";
    struct Case {
        const char* name;
        float LightBandParams::*field;
        float value;
    } none[] = {
        {"no duration", &LightBandParams::duration, 0},
        {"no interval", &LightBandParams::interval, 0},
        {"no power", &LightBandParams::power, 0},
        {"no width", &LightBandParams::scale, 0},
        {"a broken interval", &LightBandParams::interval, std::nanf("")},
    };
    // Each case changes one field of a fresh copy, at a time when p itself gives a visible band,
    // so the empty result comes from that field.
    for (const Case& c : none) {
        LightBandParams q = p;
        q.*c.field = c.value;
        EXPECT_TRUE(LightBand::At(q, 0.5).empty()) << c.name;
    }
}

// An overlay canvas of 200 x 200 pixels with a grey 100 x 100 image in the middle (x, y 50..149)
// carrying an upright light sweep.
struct SweepRig {
    Engine::Runtime runtime;
    std::unique_ptr<Engine::SdlRenderDevice> device = Engine::SdlRenderDevice::Offscreen(200, 200);
    Engine::UI::Image* image;
    FlowLight* light;
    SweepRig() {
        Engine::Screen::SetResolution(200, 200);
        Engine::GameObject* canvas = Engine::UI::CreateUIObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        Engine::GameObject* go = Engine::UI::CreateUIObject("image", canvas);
        static_cast<Engine::UI::RectTransform*>(go->transform())->SetSizeDelta({100, 100});
        image = go->AddComponent<Engine::UI::Image>();
        image->SetColor(Engine::Color::FromBytes(100, 100, 100));
        light = go->AddComponent<FlowLight>();
        light->Angle = std::numbers::pi_v<float> / 2;
        light->Duration = 1;
        light->Interval = 2;
    }
    // The resolution is static and would otherwise carry over into later tests.
    ~SweepRig() { Engine::Screen::SetResolution(1280, 720); }
    // The frame with and without the light.
    std::pair<Engine::SurfacePtr, Engine::SurfacePtr> Draw() {
        // No frame is stepped between the two renders, so they differ by the light alone. The
        // light is left enabled for further steps.
        light->SetEnabled(false);
        Engine::RenderPipeline::Render(*device);
        Engine::SurfacePtr without = device->ReadPixels();
        light->SetEnabled(true);
        Engine::RenderPipeline::Render(*device);
        return {device->ReadPixels(), std::move(without)};
    }
};

int Brighter(SDL_Surface* lit, SDL_Surface* dark, int x, int y) {
    return PixelAt(lit, x, y).R8() - PixelAt(dark, x, y).R8();
}

TEST(FlowLightTest, TheBandBrightensTheImageUnderItAndNothingElse) {
    SweepRig rig;
    rig.runtime.StepFrames(25, 0.02); // half way through the first crossing
    ASSERT_NE(rig.light->material, nullptr) << "the image's own material";
    const float c = Centre(Engine::Time::TimeSinceLevelLoad());
    // These bounds keep the probes at x - 25 and x + 25 on the image: a middle at 0.3 gives x = 80
    // and a left probe at 55.
    ASSERT_GT(c, 0.3f);
    ASSERT_LT(c, 0.7f);
    auto [lit, dark] = rig.Draw();
    const int x = 50 + static_cast<int>(std::lround(c * 100));
    EXPECT_GT(Brighter(lit.get(), dark.get(), x, 100), 120) << "the middle of the band";
    EXPECT_GT(Brighter(lit.get(), dark.get(), x, 55), 120) << "from the bottom to the top";
    EXPECT_GT(Brighter(lit.get(), dark.get(), x, 145), 120);
    EXPECT_EQ(Brighter(lit.get(), dark.get(), x - 25, 100), 0) << "beside the band";
    EXPECT_EQ(Brighter(lit.get(), dark.get(), x + 25, 100), 0);
    for (auto [ox, oy] : {std::pair{x, 45}, std::pair{x, 155}, std::pair{20, 100}, std::pair{180, 100}})
        EXPECT_EQ(PixelAt(lit.get(), ox, oy), PixelAt(dark.get(), ox, oy))
            << "outside the image " << ox << "," << oy;

    rig.runtime.StepFrames(50, 0.02); // past the crossing
    ASSERT_GE(std::fmod(Engine::Time::TimeSinceLevelLoad(), 2.0), 1.0);
    auto [after, plain] = rig.Draw();
    for (int px = 50; px < 150; px += 5)
        EXPECT_EQ(Brighter(after.get(), plain.get(), px, 100), 0) << px;
}

TEST(FlowLightTest, ASpriteImageIsLitOnlyWhereItHasPixels) {
    SweepRig rig;
    // Left half transparent, right half grey.
    rig.image->SetSprite(Engine::Sprite::Create(
        TwoToneTexture(Engine::Color::FromBytes(0, 0, 0, 0), Engine::Color::FromBytes(255, 255, 255))));
    struct Case {
        int frames; // of 0.02 s from the start
        bool lit;
    } cases[] = {{17, false}, {38, true}};
    int done = 0;
    for (const Case& k : cases) {
        // Case frames count from the start, so only the difference is stepped: 17, then 21. The
        // middle is then near 0.31 (x = 81, transparent half) and 0.81 (x = 131, grey half).
        rig.runtime.StepFrames(k.frames - done, 0.02);
        done = k.frames;
        const float c = Centre(Engine::Time::TimeSinceLevelLoad());
        ASSERT_TRUE(k.lit ? c > 0.55f && c < 0.95f : c > 0.05f && c < 0.45f) << c;
        auto [lit, dark] = rig.Draw();
        const int x = 50 + static_cast<int>(std::lround(c * 100));
        if (k.lit)
            EXPECT_GT(Brighter(lit.get(), dark.get(), x, 100), 60) << c;
        else
            EXPECT_EQ(PixelAt(lit.get(), x, 100), PixelAt(dark.get(), x, 100)) << c;
    }
}

} // namespace
