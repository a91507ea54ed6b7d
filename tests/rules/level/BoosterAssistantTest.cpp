/*
 * Runs queues of boosters through BoosterAssistant and reads the outcome from a journal, the debug
 * log and the assistant's own state. Queue makes the waiting boosters, while the maker installed
 * in SetUp builds the ones that really run, and those write to the journal. StartCoroutine carries
 * a run to its first wait at once, and stepping frames then lets each booster finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "src/app/GameConfig.h"
#include "src/rules/BoosterAssistant.h"
#include "tests/rules/level/BoosterTestSupport.h"

namespace {

using namespace Match3;
using BoosterTest::TestBooster;
using Journal = std::vector<std::string>;

class BoosterAssistantTest : public ::testing::Test {
protected:
    // DebugEnable is set before the config is handed over, because the move leaves the local
    // pointer empty. The maker keeps the address of this fixture's journal.
    void SetUp() override {
        // The booster lines are debug lines.
        auto config = std::make_unique<GameConfig>();
        config->DebugEnable = true;
        GameConfig::internal_SetInstance(std::move(config));
        BoosterTest::InstallMaker(&journal);
        assistant = Engine::GameObject::Create("Board")->AddComponent<BoosterAssistant>();
    }
    // The maker must go with the fixture, or it would still point at a journal that no longer
    // exists.
    void TearDown() override {
        ILiveContent::Clear();
        Boosters::SetMaker({});
        GameConfig::internal_Reset();
    }
    // A queued booster as the start boosters and the fail panel queue them.
    Engine::Handle<ILiveContent> Queue(const std::string& name, IBoosterLogic::Source source) {
        // The journal pointer of this booster stays null, so a queued booster that ran itself
        // would leave no journal line.
        auto* booster = Engine::GameObject::Create(name)->AddComponent<TestBooster>();
        booster->source = source;
        ILiveContent::Add(booster);
        return booster;
    }

    Engine::Runtime rt;
    Engine::LogCapture log;
    Journal journal;
    BoosterAssistant* assistant = nullptr;
};

TEST_F(BoosterAssistantTest, RunsTheQueueInOrderEachToItsEnd) {
    using S = IBoosterLogic::Source;
    // Two ordinary boosters surround two that cannot run: a name the maker refuses and one
    // destroyed before the run starts.
    std::vector<Engine::Handle<ILiveContent>> queue{Queue("AddRocketBooster", S::FrontBooster),
                                                    Queue("Missing", S::None), Queue("Gone", S::None),
                                                    Queue("AddMoveBooster", S::BuyFiveMoves)};
    queue[2]->Kill();
    Engine::GameObject::Destroy(queue[2]->gameObject());
    // The handle is checked after a frame has passed, so the queue really holds an empty entry
    // when Run receives it.
    rt.StepFrames(1);
    ASSERT_FALSE(queue[2]);

    assistant->boosterMode = PlayingMode::Matching;
    bool done = false;
    // The lambda captures nothing and takes parameters instead: those are kept in the coroutine,
    // whereas captures would die with the temporary lambda at the first wait.
    assistant->StartCoroutine([](BoosterAssistant* a, std::vector<Engine::Handle<ILiveContent>> q,
                                 bool& finished) -> Engine::Routine {
        co_await a->Run(std::move(q));
        finished = true;
    }(assistant, queue, done));
    EXPECT_EQ(journal, (Journal{"start AddRocketBooster source 1"})) << "the first booster starts at once";
    ASSERT_TRUE(assistant->currentLogic);
    EXPECT_NE(assistant->currentLogic.Get(), queue[0].Get()) << "a fresh booster runs, not the queued one";
    EXPECT_EQ(assistant->currentLogic->transform()->LocalPosition().x, 0);
    EXPECT_EQ(static_cast<TestBooster*>(assistant->currentLogic.Get())->initialized, 2)
        << "once when made, once more when placed";

    // Each booster needs one frame between its start and end, so five frames are enough for the
    // two that run.
    rt.StepFrames(5);
    EXPECT_TRUE(done);
    EXPECT_EQ(journal, (Journal{"start AddRocketBooster source 1", "end AddRocketBooster",
                                "start AddMoveBooster source 3", "end AddMoveBooster"}));
    EXPECT_TRUE(log.Contains("Run Booster:AddRocketBooster"));
    EXPECT_TRUE(log.Contains("Finsh Booster:AddMoveBooster"));
    EXPECT_TRUE(log.Contains("Booster template 'Missing' not found"));
    EXPECT_FALSE(assistant->boosterMode);
    EXPECT_FALSE(assistant->currentLogic);
}

TEST_F(BoosterAssistantTest, AnEmptyQueueEndsAtOnce) {
    bool done = false;
    assistant->StartCoroutine([](BoosterAssistant* a, bool& finished) -> Engine::Routine {
        co_await a->Run({});
        finished = true;
    }(assistant, done));
    EXPECT_TRUE(done);
    EXPECT_TRUE(journal.empty());
}

TEST_F(BoosterAssistantTest, CancelEndsOnlyAMultipleUseBooster) {
    for (bool multiple : {false, true}) {
        // Cancel sets this flag, so without the reset the second pass would find it already true.
        assistant->CancelBooster = false;
        auto queued = Queue("AddRocketBooster", IBoosterLogic::Source::None);
        assistant->StartCoroutine(assistant->Run({queued}));
        // Run has already placed its booster when StartCoroutine returns, so the running copy can
        // be changed before Cancel asks whether it is multiple use.
        auto* running = static_cast<TestBooster*>(assistant->currentLogic.Get());
        ASSERT_NE(running, nullptr);
        running->multipleUse = multiple;
        assistant->Cancel();
        EXPECT_TRUE(assistant->CancelBooster);
        EXPECT_EQ(running->cancelled, multiple ? 1 : 0);
        // Lets the run finish, so that the next pass and the last Cancel find no booster from this
        // one.
        rt.StepFrames(2);
    }
    EXPECT_NO_THROW(assistant->Cancel()) << "nothing running";
}

} // namespace
