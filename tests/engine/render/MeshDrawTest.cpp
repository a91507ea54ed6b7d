/*
 * Draws triangle meshes through an orthographic camera into an offscreen surface and checks
 * placement, tint, texture orientation and the handling of bad indices. MeshRig prepares the
 * camera and a quad over the left half of the view; a test then changes the renderer, calls Draw
 * and probes the pixels. Nothing is passed to the pipeline but the device, so the camera and the
 * mesh are found through the live scene.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace {

// A 200 x 200 target seeing 10 x 10 world units, with a mesh whose triangles cover its left half.
struct MeshRig {
    Runtime runtime;
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen(200, 200);
    MeshRenderer* renderer = nullptr;
    MeshRig() {
        Screen::SetResolution(200, 200);
        GameObject* cam = GameObject::Create("cam");
        cam->transform()->SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<Camera>();
        // Half of the visible height: 10 units over 200 pixels give 20 pixels per unit.
        camera->SetOrthographicSize(5);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::Black());
        GameObject* go = GameObject::Create("line");
        // Moves the quad to world x -5..0, which is screen x 0..99; a mesh drawn without its
        // transform would straddle the middle instead.
        go->transform()->SetPosition({-2.5f, 0, 0});
        renderer = go->AddComponent<MeshRenderer>();
        auto mesh = std::make_shared<Mesh>();
        // A quad 5 wide and 10 high around the object's origin, as the line's band builds it.
        mesh->SetVertices({{-2.5f, -5, 0}, {2.5f, -5, 0}, {-2.5f, 5, 0}, {2.5f, 5, 0}});
        // The two triangles share the diagonal between vertices 1 and 2 and both wind
        // counter-clockwise.
        mesh->SetTriangles({0, 1, 2, 3, 2, 1});
        mesh->SetUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        renderer->SetMesh(mesh);
    }
    ~MeshRig() { Screen::SetResolution(1280, 720); }
    SurfacePtr Draw() {
        RenderPipeline::Render(*device);
        return device->ReadPixels();
    }
};

TEST(MeshDraw, TrianglesAreFilledAtTheObjectsTransformInPlainColour) {
    MeshRig rig;
    rig.renderer->SetColor(Color::FromBytes(255, 200, 0));
    SurfacePtr s = rig.Draw();
    // PixelAt dereferences the surface, so a failed read has to end the test here.
    ASSERT_TRUE(s);
    EXPECT_TRUE(Near(PixelAt(s.get(), 50, 100), Color::FromBytes(255, 200, 0), 16));
    EXPECT_TRUE(Near(PixelAt(s.get(), 150, 100), Color::Black(), 16));
}

TEST(MeshDraw, TextureCoordinatesRunUpFromTheBottomOfTheSprite) {
    MeshRig rig;
    // Texture rows top to bottom: the upper half red, the lower half blue.
    SurfacePtr tex(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Rect top{0, 0, 10, 5}, bottom{0, 5, 10, 5};
    SDL_FillRect(tex.get(), &top, SDL_MapRGBA(tex->format, 255, 0, 0, 255));
    SDL_FillRect(tex.get(), &bottom, SDL_MapRGBA(tex->format, 0, 0, 255, 255));
    rig.renderer->SetSprite(Sprite::Create(Texture::FromSurface(std::move(tex), "halves")));
    SurfacePtr s = rig.Draw();
    ASSERT_TRUE(s);
    // Row 20 is near the top of the quad, where v is about 0.9. Red there means v = 1 reads the
    // top row of the texture; with v running down, the two colours would be swapped.
    EXPECT_TRUE(Near(PixelAt(s.get(), 50, 20), Color::FromBytes(255, 0, 0), 24));
    EXPECT_TRUE(Near(PixelAt(s.get(), 50, 180), Color::FromBytes(0, 0, 255), 24));
}

TEST(MeshDraw, IndicesPastTheVerticesDrawNothing) {
    MeshRig rig;
    auto broken = std::make_shared<Mesh>();
    broken->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // With three vertices the valid indices are 0..2, so 7 makes the whole mesh undrawable.
    broken->SetTriangles({0, 1, 7});
    EXPECT_FALSE(broken->IsDrawable());
    // Replaces the rig's quad, so Render itself has to cope with the broken mesh.
    rig.renderer->SetMesh(broken);
    SurfacePtr s = rig.Draw();
    ASSERT_TRUE(s);
    EXPECT_TRUE(Near(PixelAt(s.get(), 100, 100), Color::Black(), 16));
}

} // namespace
