/*
 * Follows one-shot effects from the call that shows them to their callback and their return to the
 * effect source. The cases call the EffectManager singleton, step the runtime by frames, and read
 * the copies handed back from the fixture's recycled list. They cover a timed effect, one that is
 * kept, one with time zero, and a template or row that cannot be found.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "src/board/BoardLayers.h"
#include "tests/board/effects/EffectTestSupport.h"

using Match3::EffectManager;

namespace {

const char* kSmallMatch = "Match3Submodule/Export/Match/LevelPrefabs/MatchEffect/SmallMatchFX";

class EffectManagerTest : public ::testing::Test, public EffectTest::EffectFixture {};

// Checks the object and, by recursion, all its descendants, since a child left on another layer
// would not be noticed from the root alone.
void ExpectLayerEverywhere(const Engine::GameObject* go, int layer) {
    EXPECT_EQ(go->Layer(), layer) << go->Name();
    for (const auto& child : go->Children())
        ExpectLayerEverywhere(child.get(), layer);
}

} // namespace

TEST_F(EffectManagerTest, OneShotIsLayeredPlayedThenStoppedCalledBackAndHandedBack) {
    Engine::GameObject* calledWith = nullptr;
    int calls = 0;
    // The arguments used here are the template path, the seconds until it finishes, whether it is
    // then handed back, and the callback.
    Engine::GameObject* fx = EffectManager::Instance().ShowFightOnceEffect(
        kSmallMatch, 0.5f, "", true, [&](Engine::GameObject* go) { calledWith = go, ++calls; });
    ASSERT_NE(fx, nullptr);
    ExpectLayerEverywhere(fx, Match3::BoardLayers::kFightEffect);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("FightEffect"), Match3::BoardLayers::kFightEffect);
    Engine::ParticleSystem* ps = Engine::ParticleSystem::FindIn(fx);
    ASSERT_NE(ps, nullptr) << "the effect's particle child \"lizi\"";
    EXPECT_EQ(ps->gameObject()->Name(), "lizi");

    runtime.StepFrames(3);
    // Three frames are 0.05 s, well before the end, so the particles still play and the callback
    // has not run.
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(calls, 0);
    // With the three frames above this makes 33 frames, or 0.55 s, just past the 0.5 s asked for.
    runtime.StepFrames(30); // 0.5 s at 60 frames a second
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledWith, fx);
    EXPECT_FALSE(ps->IsEmitting());
    // Comparing the whole list shows that the object was handed back exactly once and nothing else
    // was.
    EXPECT_EQ(recycled, std::vector<Engine::GameObject*>{fx});
}

TEST_F(EffectManagerTest, AnExplicitLayerAndNoAutoDestroyKeepTheObject) {
    int calls = 0;
    // The final 5 replaces the default fight effect layer, and false turns off the return.
    Engine::GameObject* fx = EffectManager::Instance().ShowFightOnceEffect(kSmallMatch, 0.2f, "", false,
                                                                           [&](Engine::GameObject*) { ++calls; }, 5);
    ASSERT_NE(fx, nullptr);
    ExpectLayerEverywhere(fx, 5);
    // 0.2 s is 12 frames, so 20 frames are enough: the callback still runs once, but the object is
    // not recycled.
    runtime.StepFrames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(recycled.empty());
}

TEST_F(EffectManagerTest, TimeZeroIsLoadedAndLayeredButNeverFinished) {
    int calls = 0;
    Engine::GameObject* fx = EffectManager::Instance().ShowFightOnceEffect(kSmallMatch, 0, "", true,
                                                                           [&](Engine::GameObject*) { ++calls; });
    ASSERT_NE(fx, nullptr);
    ExpectLayerEverywhere(fx, Match3::BoardLayers::kFightEffect);
    // Four seconds pass without a callback. A time of zero leaves the object without an
    // EffectContet, so a caller that waits for completion must pass a time above zero.
    runtime.StepFrames(240);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(recycled.empty());
    EXPECT_EQ(fx->GetComponent<Match3::EffectContet>(), nullptr);
}

// Nobody waits for an effect that never plays: a missing template or table row logs an error and the
// caller's completion runs at once, with no object.
TEST_F(EffectManagerTest, AMissingTemplateOrRowLogsAndCompletesAtOnce) {
    struct Case {
        const char* what;
        std::function<Engine::GameObject*(EffectManager::Callback)> show;
        const char* line;
    } cases[] = {
        {"template", [](auto done) { return EffectManager::Instance().ShowFightOnceEffect("Nope/Missing", 1, "", true, done); },
         "Can't find prafab:Nope/Missing"},
        {"row", [](auto done) { return EffectManager::Instance().ShowEffectOfRow(999999, 1, true, done); },
         "effect row 999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each row, so the line of the first row cannot satisfy the second.
        errors.clear();
        int calls = 0;
        // Starts as a non-null marker that is never dereferenced. Only a callback that really
        // passes null can make the check below succeed.
        Engine::GameObject* with = reinterpret_cast<Engine::GameObject*>(1);
        EXPECT_EQ(c.show([&](Engine::GameObject* go) { with = go, ++calls; }), nullptr);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(with, nullptr);
        EXPECT_TRUE(Logged(c.line)) << (errors.empty() ? "" : errors.front());
    }
}
