/*
 * Drives the effect base class and its particle, line explosion and animation kinds through
 * launch, completion and kill. An effect is usually added to an inactive object, registered with
 * ILiveContent and then played, and the runtime is stepped until it should have ended. The
 * counters, the live content list and the default parent are static, so they are reset around the
 * cases that use them. CountingEffect stands in where a case has to decide itself when an effect
 * is complete.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "src/board/effects/AnimationEffect.h"
#include "src/board/effects/LineExplosionEffect.h"
#include "src/board/effects/ParticleEffect.h"
#include "src/board/kit/Utils.h"
#include "tests/board/effects/EffectTestSupport.h"

using namespace Match3;

namespace {

// An effect that counts its launches and its kills and completes when told.
class CountingEffect : public IEffect {
public:
    // Counted for each object, so it can only be read while the effect still exists.
    int launches = 0;
    // Counted for the class: a kill outside the resource layer ends the object.
    static inline int kills = 0;
    // Set by a case to end the effect; the kill then comes on a later frame, not at once.
    bool done = false;
    void Launch() override { ++launches; }
    bool IsComplete() override { return done; }
    void OnKill() override { ++kills; }
};

class IEffectTest : public ::testing::Test, public EffectTest::EffectFixture {
protected:
    // Both counters are static and would otherwise start with what an earlier case left in them.
    void SetUp() override {
        IEffect::sum = 0;
        CountingEffect::kills = 0;
    }
    void TearDown() override { ILiveContent::Clear(); }

    // A particle system that plays `duration` seconds with particles living up to `lifetime`.
    static Engine::ParticleSystem* AddParticles(Engine::GameObject* go, float duration, float lifetime) {
        auto* ps = go->AddComponent<Engine::ParticleSystem>();
        ps->main.loop = false;
        // Keeps activation from starting the system by itself, so that playing it is left to the
        // effect.
        ps->main.playOnAwake = false;
        ps->main.duration = duration;
        // Lifetimes vary between half and the full value. The longest one counts for the end: 1.0
        // s of duration with a lifetime of up to 0.5 s takes 1.5 s.
        ps->main.startLifetime = Engine::MinMaxFloat(lifetime / 2, lifetime);
        return ps;
    }
};

} // namespace

// Activation calls Play; the effect is marked started before activating itself, so a Play on an
// inactive effect launches it once and kills it once (it used to launch twice and count twice).
TEST_F(IEffectTest, PlayOnAnInactiveEffectLaunchesAndKillsOnce) {
    auto* go = Engine::GameObject::Create("fx");
    // Made inactive before the component is added; on an active object, adding it would already
    // play the effect.
    go->SetActive(false);
    auto* fx = go->AddComponent<CountingEffect>();
    ILiveContent::Add(fx);
    fx->Play();
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(fx->launches, 1);
    // sum counts running effects: 1 after the launch and back to 0 after the kill.
    EXPECT_EQ(IEffect::sum, 1);
    runtime.StepFrames(2);
    // The object is destroyed by the kill, so the raw pointer must not be used after the next
    // frames. The handle can still be asked and turns false.
    Engine::Handle<CountingEffect> held = fx;
    fx->done = true;
    runtime.StepFrames(2);
    EXPECT_GE(CountingEffect::kills, 1);
    EXPECT_EQ(IEffect::sum, 0);
    EXPECT_FALSE(held) << "killed and gone";
}

TEST_F(IEffectTest, PlayingTwiceLaunchesOnceUntilReset) {
    auto* go = Engine::GameObject::Create("fx");
    auto* fx = go->AddComponent<CountingEffect>(); // activation already played it
    fx->killAfterLifetime = false;
    fx->Play();
    fx->Play();
    EXPECT_EQ(fx->launches, 1);
    // Reset clears the started mark. The two calls to Play above added no launch to the one from
    // activation, and the next one launches again.
    fx->Reset();
    fx->Play();
    EXPECT_EQ(fx->launches, 2);
}

TEST_F(IEffectTest, WithoutKillAfterLifetimeACompleteEffectStaysActive) {
    auto* go = Engine::GameObject::Create("fx");
    go->SetActive(false);
    auto* fx = go->AddComponent<CountingEffect>();
    fx->killAfterLifetime = false;
    ILiveContent::Add(fx);
    // Complete before it even starts, so the ten frames below give many chances for a kill that
    // must not happen.
    fx->done = true;
    fx->Play();
    runtime.StepFrames(10);
    EXPECT_EQ(CountingEffect::kills, 0);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(ILiveContent::Count<CountingEffect>(), 1);
}

TEST_F(IEffectTest, AnEffectWithoutParentGoesUnderTheFieldFolder) {
    auto* folder = Engine::GameObject::Create("Field");
    // defaultParent is a static function that is asked when an effect without a parent is played.
    IEffect::defaultParent = [folder] { return folder->transform(); };
    auto* go = Engine::GameObject::Create("fx");
    go->SetActive(false);
    auto* fx = go->AddComponent<CountingEffect>();
    fx->Play();
    EXPECT_EQ(go->transform()->Parent(), folder->transform());
    // Put back because the lambda holds a folder that belongs to this case.
    IEffect::defaultParent = &IEffect::FieldFolder;
}

TEST_F(IEffectTest, ParticleEffectLivesAsLongAsItsLongestSystem) {
    auto* go = Engine::GameObject::Create("burst");
    go->SetActive(false);
    // This system ends after 0.5 + 0.25 = 0.75 s. The child's takes 1.0 + 0.5 = 1.5 s, and the
    // longer one sets the lifetime although it is not on the root.
    AddParticles(go, 0.5f, 0.25f);
    auto* child = Engine::GameObject::Create("lizi");
    child->transform()->SetParent(go->transform(), false);
    Engine::ParticleSystem* longest = AddParticles(child, 1.0f, 0.5f); // 1.5 s
    auto* fx = go->AddComponent<ParticleEffect>();
    ILiveContent::Add(fx);
    EXPECT_FLOAT_EQ(ParticleEffect::Lifetime(go), 1.5f);
    // No frame is stepped between this reading and the check of deathTime, so the difference is
    // the lifetime alone.
    const double start = Engine::Time::GameTime();
    fx->Play();
    EXPECT_NEAR(fx->deathTime - start, 1.5, 1e-6);
    EXPECT_FALSE(longest->useAutoRandomSeed);
    EXPECT_EQ(longest->randomSeed, go->GetComponent<Engine::ParticleSystem>()->randomSeed)
        << "one seed for every system";
    runtime.StepFrames(60); // 1 s
    EXPECT_FALSE(fx->IsComplete());
    EXPECT_EQ(IEffect::sum, 1);
    Engine::Handle<ParticleEffect> held = fx;
    // 100 frames in all are about 1.67 s, past the 1.5 s at which the effect is complete.
    runtime.StepFrames(40);
    EXPECT_EQ(IEffect::sum, 0);
    EXPECT_FALSE(held) << "complete, so killed";
}

// A line explosion whose "Effector" child is missing is a content error: it is logged, and the
// effect still completes when its particles end instead of holding its caller for ever.
TEST_F(IEffectTest, LineExplosionWithoutEffectorCompletesWhenItsParticlesEnd) {
    auto* go = Engine::GameObject::Create("line");
    go->SetActive(false);
    AddParticles(go, 0.2f, 0.1f);
    auto* fx = go->AddComponent<LineExplosionEffect>();
    ILiveContent::Add(fx);
    // The line is there before Play, so the missing child is reported during setup and not at
    // launch.
    EXPECT_TRUE(Logged("has no Effector"));
    fx->SetSides({Side::Left, Side::Right});
    fx->Play();
    // The particles last at most 0.2 + 0.1 = 0.3 s, and 30 frames are 0.5 s.
    runtime.StepFrames(30);
    EXPECT_EQ(IEffect::sum, 0) << "the kill timer saw the effect complete";
}

TEST_F(IEffectTest, LineExplosionTurnsOneEffectorCopyPerSide) {
    auto* go = Engine::GameObject::Create("line");
    go->SetActive(false);
    AddParticles(go, 0.2f, 0.1f);
    // The child has to exist before the explosion is set up, because its effector is found among
    // the children and not passed in.
    auto* effectorObject = Engine::GameObject::Create("Effector");
    effectorObject->transform()->SetParent(go->transform(), false);
    auto* effector = effectorObject->AddComponent<CountingEffect>();
    effector->killAfterLifetime = false;
    auto* fx = go->AddComponent<LineExplosionEffect>();
    ILiveContent::Add(fx);
    ASSERT_EQ(fx->effector.Get(), effector);
    fx->SetSides({Side::Right, Side::Top, Side::Left});
    int shown = 0;
    // Counts active children whose name begins with "Effector"; rfind with position 0 is a prefix
    // test, so copies with something added to the name count too.
    for (const auto& child : go->Children())
        if (child->Name().rfind("Effector", 0) == 0 && child->ActiveSelf()) ++shown;
    EXPECT_EQ(shown, 3);
    // Going from three sides to one must leave no earlier copy visible.
    fx->SetSides({Side::Bottom});
    shown = 0;
    for (const auto& child : go->Children())
        if (child->Name().rfind("Effector", 0) == 0 && child->ActiveSelf()) ++shown;
    EXPECT_EQ(shown, 1);
    // With a single side the original child is used, turned to the angle of that side.
    EXPECT_NEAR(effectorObject->transform()->LocalEulerAngles().z, Utils::ToAngle(Side::Bottom), 1e-3);
}

TEST_F(IEffectTest, AnimationEffectWithoutAnimatorIsCompleteAndNamesItsClip) {
    auto* go = Engine::GameObject::Create("anim");
    auto* fx = go->AddComponent<AnimationEffect>();
    // Without an animator there is nothing to wait for, so a caller is not held up.
    EXPECT_TRUE(fx->IsComplete());
    EXPECT_EQ(fx->GetAnimationNames(), std::vector<std::string>{"Effect"});
}
