/*
 * Checks how a rectangle is split around a hole, how sprite renderers are clipped by a sprite
 * mask, and where the guide and top sorting layers rank. The first test is plain geometry over a
 * table of cases. The second keeps one scene and renders it again after each change of
 * interaction, probing pixels in and around the hole. The third compares layer values without
 * rendering and empties the shared layer list at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace {

// Overlapping parts would count twice, so a correct sum also speaks against overlaps. An empty
// list gives 0.
float Area(const std::vector<Rect>& parts) {
    float a = 0;
    for (const Rect& r : parts)
        a += r.width * r.height;
    return a;
}

// The parts of a rectangle outside a hole cover exactly the rectangle less the hole.
TEST(SpriteMask, RectOutsideLeavesTheRectangleLessTheHole) {
    // The name serves only as the failure message; area is the sum over all the parts.
    struct Case {
        std::string name;
        Rect hole;
        size_t parts;
        float area;
    };
    const Rect r = Rect::MinMax(0, 0, 10, 10);
    // Only the overlap with the 10 x 10 rectangle is lost. The corner hole 8..12 overlaps 2 x 2,
    // leaving 100 - 4 = 96; the wide hole overlaps 10 x 2, leaving 80 in two strips.
    const std::vector<Case> cases = {
        {"hole in the middle", Rect::MinMax(4, 4, 6, 6), 4, 96},
        {"hole over a corner", Rect::MinMax(8, 8, 12, 12), 2, 96},
        {"hole across the whole width", Rect::MinMax(-1, 4, 11, 6), 2, 80},
        {"hole beside it", Rect::MinMax(11, 0, 12, 10), 1, 100},
        {"hole over all of it", Rect::MinMax(-1, -1, 11, 11), 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Rect> parts = RectOutside(r, c.hole);
        EXPECT_EQ(parts.size(), c.parts) << c.name;
        EXPECT_FLOAT_EQ(Area(parts), c.area) << c.name;
        // A part may share an edge with the hole, so an overlap of zero area passes.
        for (const Rect& p : parts)
            EXPECT_LE(RectInside(p, c.hole).width * RectInside(p, c.hole).height, 0.f) << c.name;
    }
}

// A shadow drawn outside a mask leaves the mask's area showing what lies below; a sprite without the
// interaction, or a disabled mask, draws whole; inside-only draws just the mask's area.
TEST(SpriteMask, RenderersAreDrawnOnlyOutsideOrInsideTheMask) {
    Runtime rt;
    Screen::SetResolution(320, 180);
    auto device = SdlRenderDevice::Offscreen(320, 180);
    ASSERT_TRUE(device);
    GameObject* camObject = GameObject::Create("cam");
    camObject->transform()->SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color::Black());
    cam->SetOrthographicSize(0.9f); // 100 pixels per unit
    auto* shadow = GameObject::Create("bg")->AddComponent<SpriteRenderer>();
    shadow->SetSprite(Sprite::Create(NamedTexture("shadow", Color::FromBytes(0, 0, 255), 100, 100), {}, {0.5f, 0.5f}, 100));
    // Scaled by 3, the sprite is 300 pixels square and covers x 10..309 at full height, so the
    // probes all lie on it and black can only come from the mask.
    shadow->transform()->SetLocalScale({3, 3, 1});
    // The mask gets no sorting layer of its own, yet it has to cut a sprite on this one.
    shadow->SetSortingLayerName("Guide2");
    GameObject* holeObject = GameObject::Create("hole");
    auto* mask = holeObject->AddComponent<SpriteMask>();
    mask->SetSprite(Sprite::Create(NamedTexture("hole", Color::White(), 40, 40), {}, {0.5f, 0.5f}, 100));
    holeObject->transform()->SetPosition({0.5f, 0, 0});

    // The scene stays alive between calls, so each draw shows the settings made up to then.
    auto draw = [&] {
        RenderPipeline::Render(*device);
        return device->ReadPixels();
    };
    const Color blue = Color::FromBytes(0, 0, 255), black = Color::Black();
    // The hole is 0.4 units wide at x 0.5: pixels 190..229, y 70..109.
    auto px = draw();
    EXPECT_TRUE(Near(PixelAt(px.get(), 160, 90), blue)) << "no interaction: drawn whole";
    // Blue rather than white: the mask's own sprite is not drawn.
    EXPECT_TRUE(Near(PixelAt(px.get(), 210, 90), blue));

    shadow->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    px = draw();
    EXPECT_TRUE(Near(PixelAt(px.get(), 210, 90), black)) << "inside the hole";
    // Two pixels in from the hole's corner at (190, 70); the outside probes at x 186 and (233,
    // 113) are four pixels beyond its edges.
    EXPECT_TRUE(Near(PixelAt(px.get(), 192, 72), black)) << "inside the hole's corner";
    EXPECT_TRUE(Near(PixelAt(px.get(), 186, 90), blue)) << "left of the hole";
    EXPECT_TRUE(Near(PixelAt(px.get(), 210, 60), blue)) << "above the hole";
    EXPECT_TRUE(Near(PixelAt(px.get(), 233, 113), blue)) << "below right of the hole";

    shadow->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    px = draw();
    EXPECT_TRUE(Near(PixelAt(px.get(), 210, 90), blue));
    EXPECT_TRUE(Near(PixelAt(px.get(), 160, 90), black));

    // The interaction goes back to outside-only, so that the blue pixel below can come only from
    // switching the mask off.
    shadow->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    holeObject->SetActive(false);
    px = draw();
    EXPECT_TRUE(Near(PixelAt(px.get(), 210, 90), blue)) << "a hidden mask cuts nothing";
}

// The guides' layers are drawn after every other layer, even one first used after them.
TEST(SortingLayerFront, GuideAndTopAreDrawnAboveEveryOtherLayer) {
    SortingLayer::SetLayers({"Default", "Board", "Effect", "Top"});
    // "Guide2" is not in the list above, but still gets a value above the listed layers.
    const int guide = SortingLayer::Value("Guide2");
    const int top = SortingLayer::Value("Top");
    // Looked up only after both front layers have their values, so a rank given simply by first
    // use would put it above them.
    const int late = SortingLayer::Value("FirstUsedAfterTheGuides");
    EXPECT_LT(SortingLayer::Value("Effect"), guide);
    EXPECT_LT(late, guide);
    EXPECT_LT(guide, top);
    EXPECT_EQ(SortingLayer::Name(guide), "Guide2");
    EXPECT_EQ(SortingLayer::Name(top), "Top");
    // "Top" was passed to SetLayers, so this shows that it is taken out of the list and ranked
    // separately.
    for (const std::string& name : SortingLayer::Layers())
        EXPECT_NE(name, "Top") << "kept out of the ordinary list";
    SortingLayer::SetLayers({});
}

} // namespace
