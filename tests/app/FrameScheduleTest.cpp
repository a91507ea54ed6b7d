/*
 * Checks when registered callbacks run, first through FrameSchedule inside a running engine and
 * then on a bare FrameTickList ticked by hand. The schedule tests drive frames of a chosen length
 * and record the fixed step at which each callback fired. The list tests change the list from
 * inside its own callbacks, by appending, cancelling or ticking again, and compare the order of
 * runs with the number of handles left. In both groups callbacks capture locals by reference, so
 * those locals must live until the last tick.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "src/app/FrameSchedule.h"

namespace {

using Orlamo::Common::Game::FrameSchedule;
using Orlamo::Common::Game::FrameTickList;
using Orlamo::Common::Game::IFrameActionIndex;

// One frame of 0.02 s is exactly one fixed step, so frame n is fixed step n.
class FrameScheduleTest : public ::testing::Test {
protected:
    // The counter moves on after the frame has run, so while frame n is executing step still holds
    // n - 1.
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) {
            rt.StepFrames(1, 0.02);
            ++step;
        }
    }
    // Records the number of the step being executed, which is step + 1 because Step counts up
    // afterwards: a run in the very first frame is noted as 1. The vector is held by reference and
    // must outlive the stepping.
    std::function<void()> Note(std::vector<int>& out) {
        return [this, &out] { out.push_back(step + 1); };
    }
    Engine::Runtime rt;
    int step = 0;
};

TEST_F(FrameScheduleTest, NothingTicksBeforeStart) {
    FrameSchedule* s = FrameSchedule::Inst();
    ASSERT_NE(s, nullptr);
    std::vector<int> runs;
    s->RegisterAction(0, Note(runs), -1);
    Step(3);
    EXPECT_EQ(s->FrameCount(), 0);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(Engine::GameObject::Find("FrameSchedule"), nullptr) << "the carrier waits inactive";
}

TEST_F(FrameScheduleTest, DelaysIntervalsAndRunLimits) {
    FrameSchedule* s = FrameSchedule::Inst();
    s->Start();
    std::vector<int> delay1, delay3, every3rd, twice;
    // A delay of 1 lands on the very next step and a delay of 3 on the third. Each fires once in
    // the ten steps.
    s->RegisterDelayAction(0, Note(delay1), 1, 0);
    s->RegisterDelayAction(2, Note(delay3), 3, -1);
    // An interval of 2 leaves two idle steps before each run, which gives 3, 6 and 9 in ten steps.
    s->RegisterAction(0, Note(every3rd), 2);
    // With four arguments the third is the run limit and the interval comes last. An interval of
    // -1 runs on consecutive steps, so a limit of 2 ends after steps 1 and 2.
    s->RegisterAction(1, Note(twice), 2, -1);
    Step(10);
    EXPECT_EQ(delay1, std::vector<int>{1});
    EXPECT_EQ(delay3, std::vector<int>{3});
    EXPECT_EQ(every3rd, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(twice, (std::vector<int>{1, 2}));
    EXPECT_EQ(s->FrameCount(), 10);
}

TEST_F(FrameScheduleTest, CallbackRegisteringOnALaterListRunsInTheSameStep) {
    FrameSchedule* s = FrameSchedule::Inst();
    s->Start();
    std::vector<int> inner;
    bool registered = false;
    s->RegisterAction(
        0,
        [&] {
            // The flag keeps this to one registration although the callback itself runs on each
            // step. List 3 comes after list 0 in a step, so the new action is still reached in
            // step 1.
            if (!registered) s->RegisterAction(3, Note(inner), -1);
            registered = true;
        },
        -1);
    Step(2);
    EXPECT_EQ(inner, (std::vector<int>{1, 2}));
}

TEST_F(FrameScheduleTest, RemovingDuringItsOwnCallbackStopsFurtherRuns) {
    FrameSchedule* s = FrameSchedule::Inst();
    s->Start();
    int runs = 0;
    std::shared_ptr<Orlamo::Common::Game::IFrameActionIndex> handle;
    // The callback reads handle by reference when it runs, by which time this assignment has been
    // made. Capturing it by value would copy a null pointer.
    handle = s->RegisterAction(
        0,
        [&] {
            ++runs;
            s->RemoveAction(handle);
        },
        -1);
    // A null handle is accepted and removes nothing: the action registered above still gets its
    // one run.
    s->RemoveAction(nullptr);
    Step(4);
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameScheduleTest, DisplayListTicksEveryFrameAndTheScheduleEndsWithItsScene) {
    Engine::SceneManager::RegisterScene("Next", {});
    FrameSchedule* s = FrameSchedule::Inst();
    s->Start();
    int frames = 0;
    s->RegisterDisplayAction([&] { ++frames; });
    // Three frames of 0.001 s add up to 0.003 s, less than the 0.02 s a fixed step needs, so the
    // display list ticks while FrameCount stays at 0.
    rt.StepFrames(3, 0.001);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(s->FrameCount(), 0) << "short frames run no fixed step";

    Engine::SceneManager::LoadScene("Next");
    // The frame lets the scene change take effect before Inst is asked again. From here on s must
    // not be used, because the schedule it points to belonged to the old scene.
    rt.StepFrames(1);
    FrameSchedule* fresh = FrameSchedule::Inst();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->FrameCount(), 0);
}

TEST(FrameTickListTest, AHandleAppendedDuringTheWalkIsReachedInThatWalk) {
    // Registered by the last handle of the list: nothing follows it when it runs, so the walk must
    // read its successor only afterwards.
    FrameTickList list;
    std::vector<std::string> order;
    int chained = 0;
    bool started = false;
    std::function<void()> chain = [&] {
        order.push_back("chain" + std::to_string(chained));
        // Each link registers the next from inside its own run until chained reaches 3, so one
        // walk has to follow the growing tail through chain0, chain1 and chain2.
        if (++chained < 3) list.RegisterAction(chain, 0, 1, -1);
    };
    // The numbers after the callback are the delay, the run limit and the interval. A limit of 0
    // means no limit, while the chain handles use 1 and vanish after a single run.
    list.RegisterAction([&] { order.push_back("first"); }, 0, 0, -1);
    list.RegisterAction(
        [&] {
            order.push_back("last");
            if (!started) list.RegisterAction(chain, 0, 1, -1);
            started = true;
        },
        0, 0, -1);
    list.Tick();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last", "chain0", "chain1", "chain2"}));
    order.clear();
    list.Tick();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "last"})) << "one-run handles are gone";
    EXPECT_EQ(list.Count(), 2);
}

TEST(FrameTickListTest, CancellingDuringTheWalkIsSafe) {
    // Each row: which of the three handles the middle one cancels, and who runs in two walks.
    struct Case {
        const char* name;
        int victim;
        std::vector<std::string> runs;
    } cases[] = {
        {"itself", 1, {"a", "b", "c", "a", "c"}},
        {"the one before it", 0, {"a", "b", "c", "b", "c"}},
        {"the one after it", 2, {"a", "b", "a", "b"}},
    };
    for (const Case& c : cases) {
        FrameTickList list;
        std::vector<std::string> runs;
        std::shared_ptr<IFrameActionIndex> handles[3];
        handles[0] = list.RegisterAction([&] { runs.push_back("a"); }, 0, 0, -1);
        handles[1] = list.RegisterAction(
            [&] {
                runs.push_back("b");
                // The index is looked up when the callback runs, so handles[2], filled in after
                // this registration, is already set. Cancelling the earlier handle shows only in
                // the second walk, since a has run by then; cancelling the later one keeps c from
                // running at all.
                handles[c.victim]->Remove();
            },
            0, 0, -1);
        handles[2] = list.RegisterAction([&] { runs.push_back("c"); }, 0, 0, -1);
        list.Tick();
        list.Tick();
        EXPECT_EQ(runs, c.runs) << c.name;
        EXPECT_EQ(list.Count(), 2) << c.name;
    }
}

TEST(FrameTickListTest, ACallbackThatWalksTheListAgainLeavesTheOuterWalkIntact) {
    FrameTickList list;
    std::vector<std::string> runs;
    bool nested = false;
    std::shared_ptr<IFrameActionIndex> later;
    list.RegisterAction(
        [&] {
            runs.push_back("outer");
            // Stops the recursion: the inner Tick calls this same callback again, and without the
            // check it would tick forever.
            if (nested) return;
            nested = true;
            later->Remove();
            list.Tick(); // must not unlink what the outer walk stands on
        },
        0, 0, -1);
    later = list.RegisterAction([&] { runs.push_back("later"); }, 0, 0, -1);
    list.Tick();
    // One "outer" comes from each walk. The other handle was cancelled before either walk reached
    // it, so "later" never appears.
    EXPECT_EQ(runs, (std::vector<std::string>{"outer", "outer"}));
    EXPECT_EQ(list.Count(), 1) << "the cancelled handle is unlinked by the outer walk";
}

TEST(FrameTickListTest, ADelayRegisteredDuringAWalkCountsTheTicksAfterIt) {
    FrameTickList list;
    std::vector<std::string> runs;
    int tick = 0;
    list.RegisterAction(
        [&] {
            // Registers the three probes during tick 1 only. They start from the same moment and
            // differ just in delay: 0 runs in this walk, 1 at tick 2 and 2 at tick 3.
            if (tick != 1) return;
            list.RegisterAction([&] { runs.push_back("delay1@" + std::to_string(tick)); }, 1, 1, -1);
            list.RegisterAction([&] { runs.push_back("delay2@" + std::to_string(tick)); }, 2, 1, -1);
            list.RegisterAction([&] { runs.push_back("now@" + std::to_string(tick)); }, 0, 1, -1);
        },
        0, 0, -1);
    // A callback that asks to run again on the next tick, every time it runs.
    int again = 0;
    std::function<void()> rearm = [&] {
        ++again;
        list.RegisterAction(rearm, 1, 1, -1);
    };
    list.RegisterAction(rearm, 0, 1, -1);
    // The callbacks read tick by reference, so it must hold the current number before Tick is
    // called.
    for (tick = 1; tick <= 4; ++tick)
        list.Tick();
    EXPECT_EQ(runs, (std::vector<std::string>{"now@1", "delay1@2", "delay2@3"}));
    EXPECT_EQ(again, 4) << "once per tick, never again within its own walk";
}

} // namespace
