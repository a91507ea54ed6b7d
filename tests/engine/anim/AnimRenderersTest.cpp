/*
 * Renders a particle burst, a trail and a skeleton into a device that only keeps statistics, and
 * judges each renderer by its number of draw calls. Objects get their state from stepped frames,
 * and Draws then renders one of them on demand.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {
class AnimRenderers : public ::testing::Test {
protected:
    Runtime rt;
    NullRenderDevice device;
    // Created by a member initialiser, so the runtime has to be declared above it.
    Camera* camera = GameObject::Create("camera")->AddComponent<Camera>();
    // BeginFrame restarts the statistics, so the result covers this one render and repeated calls
    // do not add up.
    int Draws(Renderer* r) {
        device.BeginFrame();
        RenderContext ctx(device, camera, RectInt{0, 0, 1280, 720});
        r->Render(ctx);
        return device.Stats().drawCalls;
    }
};
} // namespace

TEST_F(AnimRenderers, ParticlesTrailsAndSkeletonsDrawThroughTheRenderLayer) {
    GameObject* fx = GameObject::Create("fx");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    // With no steady emission and no automatic start, the burst of seven is the sole source of
    // particles, and each costs one draw call.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts.push_back(ParticleBurst{0, 7});
    auto* psr = fx->AddComponent<ParticleSystemRenderer>();
    ps->Play();
    rt.StepFrames(1);
    EXPECT_EQ(Draws(psr), 7);

    GameObject* comet = GameObject::Create("comet");
    auto* trail = comet->AddComponent<TrailRenderer>();
    // A trail that has not moved yet draws nothing. Each of the five moves gets its own frame and
    // adds one position, and the whole strip then takes a single call.
    EXPECT_EQ(Draws(trail), 0);
    for (int i = 0; i < 5; ++i) {
        comet->transform()->SetPosition({static_cast<float>(i), 0, 0});
        rt.StepFrames(1);
    }
    EXPECT_EQ(trail->PositionCount(), 5);
    EXPECT_EQ(Draws(trail), 1);

    GameObject* dog = GameObject::Create("dog");
    dog->AddComponent<SkeletonAnimation>(SkeletonData::FromText(
        R"({"skins":[{"name":"a","sprite":"dog_a"}],"animations":[{"name":"Idle","duration":1}]})"));
    auto* sr = dog->AddComponent<SkeletonRenderer>();
    // Two renders with one question asked show that the resolved sprite is kept after the first
    // lookup.
    int asked = 0;
    sr->resolver = [&](const std::string& name) {
        ++asked;
        return name == "dog_a" ? Sprite::Create(Texture::White()) : nullptr;
    };
    EXPECT_EQ(Draws(sr), 1);
    EXPECT_EQ(Draws(sr), 1);
    EXPECT_EQ(asked, 1);
}
