/*
 * Draws UI images through the software renderer into an offscreen surface and probes single pixels
 * to check fills, sliced borders, group alpha and masks. Each test builds an ImageRig, changes the
 * image's settings, calls Draw and reads the surface it returns; a later change shows only after
 * another Draw. Probes sit just off the expected edges, so rounding at an edge does not decide a
 * result. The screen resolution is shared by the whole process, so the rig sets it and puts it
 * back.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// An overlay canvas of 200 x 200 pixels with one 100 x 100 image in the middle (x, y 50..149).
struct ImageRig {
    // Declared first, so the runtime exists before the constructor body creates objects, and it is
    // destroyed after the device.
    Runtime runtime;
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen(200, 200);
    GameObject* canvas;
    Image* image;
    ImageRig() {
        // Matches the device size, so one canvas unit is one pixel and the probes can be worked
        // out from the layout.
        Screen::SetResolution(200, 200);
        canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* go = CreateUIObject("image", canvas);
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({100, 100});
        image = go->AddComponent<Image>();
        image->SetColor(Color::FromBytes(255, 200, 0));
    }
    ~ImageRig() { Screen::SetResolution(1280, 720); }
    SurfacePtr Draw() {
        RenderPipeline::Render(*device);
        return device->ReadPixels();
    }
    // The image has no sprite unless a test sets one, so a covered pixel shows the plain tint.
    // Near compares red, green and blue but not alpha.
    static bool Lit(SDL_Surface* s, int x, int y) {
        return Near(PixelAt(s, x, y), Color::FromBytes(255, 200, 0), 16);
    }
};

TEST(ImageDraw, HorizontalAndVerticalFillsCoverTheirFraction) {
    ImageRig rig;
    rig.image->SetType(Image::Type::Filled);
    rig.image->SetFillMethod(Image::FillMethod::Horizontal);
    // 0.3 of 100 pixels covers x 50..79, so 78 is lit and 82 is not.
    rig.image->SetFillAmount(0.3f);
    auto px = rig.Draw();
    EXPECT_TRUE(ImageRig::Lit(px.get(), 55, 100));
    EXPECT_TRUE(ImageRig::Lit(px.get(), 78, 100));
    EXPECT_FALSE(ImageRig::Lit(px.get(), 82, 100));
    rig.image->SetFillOrigin(1); // from the right
    px = rig.Draw();
    EXPECT_FALSE(ImageRig::Lit(px.get(), 55, 100));
    EXPECT_TRUE(ImageRig::Lit(px.get(), 140, 100));
    rig.image->SetFillMethod(Image::FillMethod::Vertical);
    rig.image->SetFillOrigin(0); // from the bottom (screen rows grow downwards)
    // A quarter from the bottom covers y 125..149: row 140 is lit, row 120 is not.
    rig.image->SetFillAmount(0.25f);
    px = rig.Draw();
    EXPECT_TRUE(ImageRig::Lit(px.get(), 100, 140));
    EXPECT_FALSE(ImageRig::Lit(px.get(), 100, 120));
    rig.image->SetFillAmount(0);
    px = rig.Draw();
    EXPECT_FALSE(ImageRig::Lit(px.get(), 100, 140));
}

TEST(ImageDraw, RadialFillsSweepFromTheirOrigin) {
    ImageRig rig;
    rig.image->SetType(Image::Type::Filled);
    rig.image->SetFillMethod(Image::FillMethod::Radial360);
    rig.image->SetFillOrigin(2); // top
    rig.image->SetFillAmount(0.25f);
    auto px = rig.Draw();
    // Clockwise from twelve o'clock: the upper-right quarter.
    EXPECT_TRUE(ImageRig::Lit(px.get(), 130, 70));
    EXPECT_FALSE(ImageRig::Lit(px.get(), 70, 70));
    EXPECT_FALSE(ImageRig::Lit(px.get(), 130, 130));
    // Reversing the sweep mirrors the quarter to the upper left.
    rig.image->SetFillClockwise(false);
    px = rig.Draw();
    EXPECT_TRUE(ImageRig::Lit(px.get(), 70, 70));
    EXPECT_FALSE(ImageRig::Lit(px.get(), 130, 70));
    // Three quarters clockwise from the top leave only the upper-left quarter empty.
    rig.image->SetFillAmount(0.75f);
    rig.image->SetFillClockwise(true);
    px = rig.Draw();
    EXPECT_TRUE(ImageRig::Lit(px.get(), 130, 130));
    EXPECT_TRUE(ImageRig::Lit(px.get(), 70, 130));
    EXPECT_FALSE(ImageRig::Lit(px.get(), 70, 70));
    rig.image->SetFillMethod(Image::FillMethod::Radial90);
    rig.image->SetFillOrigin(0); // bottom-left corner, sweeping from the top edge towards the right
    // Half of the quarter turn is 45 degrees from the vertical at the corner (50, 150). The pixel
    // (80, 60) is 30 right and 90 up, about 18 degrees, so inside; (140, 140) is 90 right and 10
    // up, about 84 degrees, so outside.
    rig.image->SetFillAmount(0.5f);
    px = rig.Draw();
    EXPECT_TRUE(ImageRig::Lit(px.get(), 80, 60));
    EXPECT_FALSE(ImageRig::Lit(px.get(), 140, 140));
}

TEST(ImageDraw, SlicedBordersKeepTheirSizeAndGroupsAndMasksApply) {
    ImageRig rig;
    // A 20 pixel white frame around a dark centre, stretched to 100 x 100 from 64 x 64.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    SDL_Rect inner{20, 20, 24, 24};
    SDL_FillRect(s.get(), &inner, SDL_MapRGBA(s->format, 0, 0, 160, 255));
    rig.image->SetSprite(
        Sprite::Create(Texture::FromSurface(std::move(s), "frame"), {}, {0.5f, 0.5f}, 100, {20, 20, 20, 20}));
    rig.image->SetType(Image::Type::Sliced);
    // The rig's yellow tint would colour the white frame; white leaves the texture's colours as
    // they are.
    rig.image->SetColor(Color::White());
    auto px = rig.Draw();
    EXPECT_TRUE(Near(PixelAt(px.get(), 68, 100), Color::White())); // inside the 20 pixel left border
    // Plain scaling would widen the border to 20 * 100 / 64, about 31 pixels, and x 72 would still
    // be white.
    EXPECT_TRUE(
        Near(PixelAt(px.get(), 72, 100), Color::FromBytes(0, 0, 160))); // just past it: the stretched centre
    EXPECT_TRUE(Near(PixelAt(px.get(), 131, 100), Color::White()));
    EXPECT_TRUE(Near(PixelAt(px.get(), 100, 52), Color::White()));

    // Half alpha over the black background turns white 255 into about 128.
    rig.canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    px = rig.Draw();
    EXPECT_TRUE(Near(PixelAt(px.get(), 60, 100), Color::FromBytes(128, 128, 128)));

    // A mask over the left half clips the image.
    rig.canvas->GetComponent<CanvasGroup>()->SetAlpha(1);
    GameObject* mask = CreateUIObject("mask", rig.canvas);
    // Anchors (0, 0) to (0.5, 1) with zero offsets span the left half of the canvas, x 0..99.
    static_cast<RectTransform*>(mask->transform())->Set({0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The image keeps its place at x 50..149 under the new parent, so x 60 is still in its left
    // border and x 140 falls outside the mask.
    rig.image->gameObject()->SetParent(mask, true);
    mask->AddComponent<RectMask2D>();
    px = rig.Draw();
    EXPECT_TRUE(Near(PixelAt(px.get(), 60, 100), Color::White()));
    EXPECT_TRUE(Near(PixelAt(px.get(), 140, 100), Color::Black()));
}

} // namespace
