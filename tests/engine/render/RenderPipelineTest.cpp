/*
 * Checks the pipeline's draw order, the camera's coordinate conversions and the pixels of the
 * software renderer. The order tests render into a RecordingDevice and compare its journal of
 * clears and texture names, so each texture needs a name of its own. The pixel test reads back an
 * offscreen device instead. Each test starts a Runtime before it creates objects and sets the
 * resolution it counts on, since screen size and sorting layers are shared state.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

// The name goes to both the object and its texture, and the texture's name is what the journal
// shows. The sorting layer and order decide when the sprite is drawn; objectLayer is the bit
// number that a camera's culling mask tests.
SpriteRenderer* SpriteAt(const char* name, Vector3 pos, const char* layer, int order, int objectLayer = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->SetLayer(objectLayer);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(NamedTexture(name, Color::White(), 10, 10)));
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
}

// The mask holds one bit per object layer. The camera stands at z -10, so objects with a smaller z
// are nearer to it.
Camera* CameraAt(const char* name, float depth, CameraClearFlags clear, Color bg, int mask) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({0, 0, -10});
    auto* c = go->AddComponent<Camera>();
    c->SetDepth(depth);
    c->SetClearFlags(clear);
    c->SetBackgroundColor(bg);
    c->SetCullingMask(mask);
    return c;
}

TEST(RenderPipeline, DrawsCamerasByDepthAndRenderersByLayerOrderAndDistance) {
    Runtime rt;
    // The list runs from the first layer drawn to the last.
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    Screen::SetResolution(1280, 720);
    // Created out of order on purpose; the later camera has the lower depth.
    CameraAt("overlay-cam", 1, CameraClearFlags::Depth, Color::Black(), 1 << 3);
    // This camera sees all object layers but 3 and the other sees only 3, so each sprite is drawn
    // exactly once.
    CameraAt("main-cam", 0, CameraClearFlags::SolidColor, Color::FromBytes(200, 0, 0), ~(1 << 3));
    // The layer outranks the order: -10 in "Front" still comes after 5 in "Default", and 99 in
    // "Back" comes first.
    SpriteAt("front", {0, 0, 0}, "Front", -10);
    SpriteAt("order5", {0, 0, 0}, "Default", 5);
    // Same layer and order as "far", so distance decides: this one is 9 units from the camera,
    // "far" is 13, and the farther is drawn first.
    SpriteAt("near", {0, 0, -1}, "Default", 1);
    SpriteAt("far", {0, 0, 3}, "Default", 1);
    SpriteAt("back", {0, 0, 0}, "Back", 99);
    SpriteAt("hud-only", {0, 0, 0}, "Default", 0, 3);
    GameObject* canvasGo = UI::CreateUIObject("Canvas");
    canvasGo->AddComponent<UI::Canvas>();
    GameObject* img = UI::CreateUIObject("img", canvasGo);
    img->AddComponent<UI::Image>()->SetSprite(Sprite::Create(NamedTexture("ui", Color::White())));

    RecordingDevice device;
    RenderPipeline::Render(device);
    // The journal keeps only the red channel of a clear, hence 200. The depth-only camera adds no
    // clear entry, as wiping the colour would lose what the main camera drew.
    EXPECT_EQ(device.journal, (std::vector<std::string>{"clear 200", "back", "far", "near", "order5", "front",
                                                        "hud-only", "ui"}));
    SortingLayer::SetLayers({});
}

TEST(RenderPipeline, CamerasConvertBetweenWorldScreenAndViewport) {
    Runtime rt;
    Screen::SetResolution(1280, 720);
    Camera* cam = CameraAt("cam", 0, CameraClearFlags::SolidColor, Color::Black(), ~0);
    cam->transform()->SetPosition({2, 1, -10});
    cam->SetOrthographicSize(5);
    // The camera's own x and y land in the middle of the screen; z is the distance from the
    // camera, 0 - (-10) = 10.
    EXPECT_EQ(cam->WorldToScreenPoint({2, 1, 0}), (Vector3{640, 360, 10}));
    // The visible half height is 5 and the half width 5 * 16 / 9, so this is the top-right corner.
    // Screen y grows upwards here, unlike the rows PixelAt reads.
    Vector3 corner = cam->WorldToScreenPoint({2 + 5 * 16.0f / 9.0f, 6, 0});
    EXPECT_NEAR(corner.x, 1280, 1e-3f);
    EXPECT_NEAR(corner.y, 720, 1e-3f);
    cam->SetViewportRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(cam->PixelRect(), (Engine::Rect{640, 0, 640, 720}));
    // x 960 is the middle of the viewport 640..1279, so the world x is the camera's 2. y 180 is
    // 180 pixels below the middle at 10 / 720 units each, which is 2.5 units under the camera's 1.
    Vector3 w = cam->ScreenToWorldPoint({960, 180, 10});
    EXPECT_NEAR(w.x, 2, 1e-4f);
    EXPECT_NEAR(w.y, 1 - 2.5f, 1e-4f);
    Vector3 back = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, 960, 1e-3f);
    EXPECT_NEAR(back.y, 180, 1e-3f);
    EXPECT_NEAR(cam->WorldUnitsPerPixel(), 10.0f / 720, 1e-6f);
}

TEST(RenderPipeline, SoftwareRendererPlacesTintsAndFlipsSprites) {
    Runtime rt;
    Screen::SetResolution(320, 180);
    auto device = SdlRenderDevice::Offscreen(320, 180);
    ASSERT_TRUE(device);
    Camera* cam = CameraAt("cam", 0, CameraClearFlags::SolidColor, Color::Black(), ~0);
    cam->SetOrthographicSize(0.9f); // 100 pixels per unit
    GameObject* go = GameObject::Create("sprite");
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(TwoToneTexture(Color::FromBytes(255, 0, 0), Color::FromBytes(0, 0, 255)), {},
                                {0.5f, 0.5f}, 100));
    RenderPipeline::Render(*device);
    auto px = device->ReadPixels();
    // A 100 x 100 sprite centred on the 320 x 180 target: x 110..209, y 40..139.
    EXPECT_TRUE(Near(PixelAt(px.get(), 120, 90), Color::FromBytes(255, 0, 0)));
    EXPECT_TRUE(Near(PixelAt(px.get(), 200, 90), Color::FromBytes(0, 0, 255)));
    // x 105 is left of the sprite's edge at 110 and y 35 is above its edge at 40, so both show the
    // background.
    EXPECT_TRUE(Near(PixelAt(px.get(), 105, 90), Color::Black()));
    EXPECT_TRUE(Near(PixelAt(px.get(), 150, 35), Color::Black()));

    // The flip swaps the two halves, and half alpha over black takes 255 down to about 128.
    r->SetFlipX(true);
    r->SetColor({1, 1, 1, 0.5f});
    RenderPipeline::Render(*device);
    px = device->ReadPixels();
    EXPECT_TRUE(Near(PixelAt(px.get(), 120, 90), Color::FromBytes(0, 0, 128)));
    EXPECT_TRUE(Near(PixelAt(px.get(), 200, 90), Color::FromBytes(128, 0, 0)));

    // A quarter turn keeps the sprite on its centre.
    r->SetFlipX(false);
    r->SetColor(Color::White());
    // Positive angles turn counter-clockwise. The square sprite still covers the same pixels, so
    // only the colours move.
    go->transform()->SetLocalEulerAngles({0, 0, 90});
    RenderPipeline::Render(*device);
    px = device->ReadPixels();
    EXPECT_TRUE(
        Near(PixelAt(px.get(), 160, 130), Color::FromBytes(255, 0, 0))); // the left half now points down
    EXPECT_TRUE(Near(PixelAt(px.get(), 160, 50), Color::FromBytes(0, 0, 255)));
}

} // namespace

namespace {

TEST(RenderPipeline, NestedCanvasesThatOverrideSortingDrawByTheirOwnOrder) {
    Runtime rt;
    Screen::SetResolution(1280, 720);
    GameObject* root = UI::CreateUIObject("Canvas");
    root->AddComponent<UI::Canvas>();
    GameObject* panel = UI::CreateUIObject("panel", root);
    panel->AddComponent<UI::Image>()->SetSprite(Sprite::Create(NamedTexture("panel", Color::White())));
    GameObject* later = UI::CreateUIObject("later", root);
    later->AddComponent<UI::Image>()->SetSprite(Sprite::Create(NamedTexture("later", Color::White())));
    RecordingDevice device;
    RenderPipeline::Render(device);
    EXPECT_EQ(device.journal, (std::vector<std::string>{"clear 0", "panel",
                                                        "later"})); // no camera: black, then sibling order
    // The panel leaves the root's sibling order and sorts by its own number: 5 puts it after
    // "later" although it is the earlier sibling.
    auto* lift = panel->AddComponent<UI::Canvas>();
    lift->SetOverrideSorting(true);
    lift->SetSortingOrder(5);
    // The journal grows with each render, so it is emptied before the next comparison.
    device.journal.clear();
    RenderPipeline::Render(device);
    EXPECT_EQ(device.journal, (std::vector<std::string>{"clear 0", "later", "panel"}));
    // As last sibling the panel would be drawn last, but -5 puts it first, so the order also wins
    // in this direction.
    panel->transform()->SetAsLastSibling();
    lift->SetSortingOrder(-5);
    device.journal.clear();
    RenderPipeline::Render(device);
    EXPECT_EQ(device.journal, (std::vector<std::string>{"clear 0", "panel", "later"}));
}

} // namespace
