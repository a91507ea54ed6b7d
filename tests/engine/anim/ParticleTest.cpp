/*
 * Checks particle playback, seeding and child systems, and the fading of trail points, by stepping
 * a Runtime and reading counts and states between steps. A step given no length acts as 1/60 s, so
 * 30 frames stand for half a second. Settings go onto a component after AddComponent but before
 * the frames that use them.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace Engine;

namespace {

// Emits a single burst at time 0 and nothing after it, so the live count equals burst until
// lifetime runs out. playOnAwake is cleared after AddComponent has returned and still takes
// effect, so the system waits for an explicit Play().
ParticleSystem* OneShot(GameObject* go, float duration, float lifetime, int burst) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = duration;
    ps->main.startLifetime = lifetime;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts.push_back(ParticleBurst{0, burst});
    return ps;
}

} // namespace

TEST(ParticleSystem, OneShotPlaysForItsDurationPlusLifetime) {
    Runtime rt;
    auto* ps = OneShot(GameObject::Create("fx"), 1.0f, 0.5f, 10);
    EXPECT_FLOAT_EQ(ps->TotalDuration(), 1.5f);
    rt.StepFrames(1);
    EXPECT_TRUE(ps->IsStopped());
    ps->Play();
    rt.StepFrames(1);
    EXPECT_EQ(ps->ParticleCount(), 10);
    EXPECT_TRUE(ps->IsPlaying());
    rt.StepFrames(29); // the burst's particles die at 0.5 s; the system plays on to its duration
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying());
    // That makes 1.0 s of play: emission ends, and with no particle left alive the system stops
    // here, not at the 1.5 s of TotalDuration().
    rt.StepFrames(30);
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_FALSE(ps->IsPlaying());
}

TEST(ParticleSystem, RateLoopingStopAndClear) {
    Runtime rt;
    auto* ps = GameObject::Create("smoke")->AddComponent<ParticleSystem>(); // plays on awake, loops
    ps->main.duration = 1;
    ps->main.startLifetime = 2;
    ps->emission.rateOverTime = 10;
    rt.StepFrames(61);
    EXPECT_EQ(ps->ParticleCount(), 10);
    // About 3 s in, births and deaths balance: 10 a second with a 2 s life hold the count at 20.
    rt.StepFrames(120);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 20);
    ps->Stop();
    EXPECT_TRUE(ps->IsPlaying()); // until the last particle dies
    rt.StepFrames(121);
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    rt.StepFrames(30);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST(ParticleSystem, ASeedReproducesTheParticles) {
    Runtime rt;
    auto make = [](const char* name) {
        auto* ps = OneShot(GameObject::Create(name), 1, 1, 5);
        ps->shape.shape = ParticleShape::Sphere;
        ps->main.startSpeed = MinMaxFloat(1, 4);
        // The seed must be fixed before Play(), or the two bursts would draw different speeds and
        // directions.
        ps->useAutoRandomSeed = false;
        ps->randomSeed = 1234;
        ps->Play();
        return ps;
    };
    auto* a = make("a");
    auto* b = make("b");
    rt.StepFrames(10);
    ASSERT_EQ(a->ParticleCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
}

TEST(ParticleSystem, ChildrenPlayAlongAndReportTheLongest) {
    Runtime rt;
    GameObject* root = GameObject::Create("explosion");
    auto* outer = OneShot(root, 0.5f, 0.3f, 1);
    GameObject* child = GameObject::Create("sparks", root);
    auto* inner = OneShot(child, 1.0f, 0.8f, 3);
    // An inactive child still counts: its 1.0 + 0.8 = 1.8 s beats the root's 0.8 s.
    child->SetActive(false);
    EXPECT_FLOAT_EQ(ParticleSystem::LongestDuration(root), 1.8f);
    EXPECT_EQ(ParticleSystem::FindIn(root), outer);
    child->SetActive(true);
    // Only the root is played; the child's three particles show that Play() reaches down the
    // hierarchy.
    outer->Play();
    rt.StepFrames(1);
    EXPECT_EQ(inner->ParticleCount(), 3);
}

TEST(TrailRenderer, PointsFadeAfterItsTime) {
    Runtime rt;
    GameObject* go = GameObject::Create("comet");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 30; ++i) {
        go->transform()->SetPosition({static_cast<float>(i) * 0.25f, 0, 0});
        rt.StepFrames(1);
    }
    // A point every second frame (0.5 apart), each kept for half a second.
    EXPECT_EQ(trail->PositionCount(), 15);
    trail->emitting = false;
    rt.StepFrames(30);
    EXPECT_EQ(trail->PositionCount(), 0);
}
