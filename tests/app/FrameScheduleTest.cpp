#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "src/app/FrameSchedule.h"

namespace {

using Orlamo::Common::Game::FrameSchedule;

// One frame of 0.02 s is exactly one fixed step, so frame n is fixed step n.
class FrameScheduleTest : public ::testing::Test {
protected:
    void Step(int steps) {
        for (int i = 0; i < steps; ++i) {
            rt.StepFrames(1, 0.02);
            ++step;
        }
    }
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
    s->RegisterDelayAction(0, Note(delay1), 1, 0);
    s->RegisterDelayAction(2, Note(delay3), 3, -1);
    s->RegisterAction(0, Note(every3rd), 2);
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
    handle = s->RegisterAction(
        0,
        [&] {
            ++runs;
            s->RemoveAction(handle);
        },
        -1);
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
    rt.StepFrames(3, 0.001);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(s->FrameCount(), 0) << "short frames run no fixed step";

    Engine::SceneManager::LoadScene("Next");
    rt.StepFrames(1);
    FrameSchedule* fresh = FrameSchedule::Inst();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->FrameCount(), 0);
}

} // namespace
