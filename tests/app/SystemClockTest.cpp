/*
 * Drives SystemClock, CoroutineManager and TimeSheduler with a pinned wall clock and a runtime
 * whose frames are stepped by hand, so no test waits for real time. Calendar tests read a
 * PinnedClock, while tick tests add up fixed frame steps and count how often a listener runs. The
 * clock's listeners and its time sum are static, so the fixture resets them on both sides of a
 * test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ClockFixture.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "src/app/CoroutineManager.h"
#include "src/app/EventDispatcher.h"
#include "src/app/SystemClock.h"
#include "src/app/TimeSheduler.h"

namespace {

// The fixture is also the listener: AddListener takes the object together with OnTick, and ticks
// counts the calls.
class SystemClockTest : public ::testing::Test {
public:
    int ticks = 0;
    void OnTick() { ++ticks; }

protected:
    void SetUp() override { SystemClock::internal_Reset(); }
    void TearDown() override { SystemClock::internal_Reset(); }
    Engine::Runtime rt;
};

TEST_F(SystemClockTest, NowCountsWholeUtcSeconds) {
    PinnedClock clock(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    // A tick is 100 ns, so 9,000,000 ticks are 0.9 s and 19,000,000 are 1.9 s. Now() cuts the
    // fraction off instead of rounding, giving 0 and 1.
    clock.SetTicks(9'000'000);
    EXPECT_EQ(SystemClock::Now(), 0);
    clock.SetTicks(19'000'000);
    EXPECT_EQ(SystemClock::Now(), 1);
    clock.Set(DateTime(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(SystemClock::Now(), 1709640000);
}

TEST_F(SystemClockTest, DateKeyIsTheUtcDateEvenWhenTheLocalDateIsAhead) {
    // The offset of 7200 s turns 23:30 on the 5th into 01:30 on the 6th local time.
    PinnedClock clock(DateTime(2024, 3, 5, 23, 30, 0, DateTimeKind::Utc), 2 * 3600);
    EXPECT_EQ(SystemClock::DateKey(), "2024_3_5");
    EXPECT_EQ(SystemClock::Inst()->day(), 6) << "the local date is already the 6th";
}

TEST_F(SystemClockTest, DateOperations) {
    // 86399 is the last second of day 0, and 86400 to 172799 is the whole of day 1.
    EXPECT_FALSE(SystemClock::SameDay(86399, 86400));
    EXPECT_TRUE(SystemClock::SameDay(86400, 172799));
    EXPECT_EQ(SystemClock::Get0ClockOfUtcTime(DateTime(2024, 3, 5, 17, 45, 3, DateTimeKind::Utc)),
              1709596800);
    EXPECT_EQ(SystemClock::SecondToDateTime(1.5).TicksSince1970(), 15'000'000);
    // The two moments are 47 hours apart, about 1.96 days. The span is cut toward zero, so
    // swapping the arguments gives -1 and not -2.
    EXPECT_EQ(SystemClock::DaySpan(DateTime(2024, 3, 7, 11, 0, 0), DateTime(2024, 3, 5, 12, 0, 0)), 1);
    EXPECT_EQ(SystemClock::DaySpan(DateTime(2024, 3, 5, 12, 0, 0), DateTime(2024, 3, 7, 11, 0, 0)), -1);
}

TEST_F(SystemClockTest, EachFrameAddsOneFixedStepAndWholeSecondsTick) {
    SystemClock::Inst();
    SystemClock::AddListener(this, &SystemClockTest::OnTick);
    SystemClock::internal_SetSumTime(0.75f);
    Engine::Time::SetFixedDeltaTime(1.5f);
    // One frame brings the sum to 0.75 + 1.5 = 2.25: two whole seconds tick within that frame and
    // 0.25 stays for the next.
    rt.StepFrames(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_FLOAT_EQ(SystemClock::internal_SumTime(), 0.25f);
}

TEST_F(SystemClockTest, SixtyFramesOfTheDefaultStepGiveOneTickAndCarryTheRest) {
    SystemClock::Inst();
    SystemClock::AddListener(this, &SystemClockTest::OnTick);
    rt.StepFrames(60);
    EXPECT_EQ(ticks, 1);
    // Sixty steps of 0.02 s make 1.2 s. The tolerance absorbs the rounding of sixty float
    // additions.
    EXPECT_NEAR(SystemClock::internal_SumTime(), 0.2f, 1e-4);
}

TEST_F(SystemClockTest, RemoveListenerDropsTheLastRegistrationOnly) {
    SystemClock::AddListener(this, &SystemClockTest::OnTick);
    SystemClock::AddListener(this, &SystemClockTest::OnTick);
    SystemClock::RemoveListener(this, &SystemClockTest::OnTick);
    SystemClock::internal_Accumulate(1.0f);
    EXPECT_EQ(ticks, 1);
}

TEST_F(SystemClockTest, ThrowingListenerLeavesTheTickAndKeepsTheTimeSpent) {
    SystemClock::AddListener(SystemClock::Listener([] { throw std::runtime_error("view gone"); }));
    SystemClock::AddListener(this, &SystemClockTest::OnTick);
    // The whole second is taken off before the listeners run, so 0.5 remains although the first
    // one throws. The second listener is not reached.
    EXPECT_THROW(SystemClock::internal_Accumulate(1.5f), std::runtime_error);
    EXPECT_EQ(ticks, 0);
    EXPECT_FLOAT_EQ(SystemClock::internal_SumTime(), 0.5f);
}

TEST_F(SystemClockTest, InitListensToHeartBeat) {
    EventUtil::EventDispatcher::internal_Reset();
    SystemClock::Inst()->Init();
    EXPECT_TRUE(EventUtil::EventDispatcher::Controller().ContainsEvent("HeartBeat"));
    EXPECT_NO_THROW(EventUtil::EventDispatcher::TriggerEvent("HeartBeat"));
    EventUtil::EventDispatcher::internal_Reset();
}

TEST(DelayedCallTest, DelayCallRunsInALaterFrameAndSurvivesASceneLoad) {
    Engine::Runtime rt;
    Engine::SceneManager::RegisterScene("Next", {});
    int calls = 0;
    CoroutineManager::Inst()->DelayCall([&] { ++calls; }, 0);
    EXPECT_EQ(calls, 0) << "never inside the call";
    rt.StepFrames(1);
    EXPECT_EQ(calls, 1);

    CoroutineManager::Inst()->DelayCall([&] { ++calls; }, 0.5f);
    Engine::SceneManager::LoadScene("Next");
    // Twenty frames are 0.4 s, short of the 0.5 s delay; fifteen more reach 0.7 s.
    rt.StepFrames(20);
    EXPECT_EQ(calls, 1);
    rt.StepFrames(15);
    EXPECT_EQ(calls, 2);
}

TEST(DelayedCallTest, ScheduledTaskDiesWithItsComponent) {
    Engine::Runtime rt;
    struct Host : Engine::Component {};
    auto* kept = Engine::GameObject::Create("kept")->AddComponent<Host>();
    auto* doomed = Engine::GameObject::Create("doomed")->AddComponent<Host>();
    std::vector<std::string> ran;
    TimeSheduler::Schedule(kept, 0.1f, [&] { ran.push_back("kept"); });
    TimeSheduler::Schedule(doomed, 0.1f, [&] { ran.push_back("doomed"); });
    // The scheduler's shared behaviour field now holds the component of the later call, yet the
    // earlier task must still run.
    EXPECT_EQ(TimeSheduler::behaviour.Get(), doomed);
    Engine::Object::Destroy(doomed->gameObject());
    rt.StepFrames(12);
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
}

} // namespace
