/*
 * Feeds TTimer hand-picked time steps and checks when its callback fires, how loops are counted
 * and how timers compare. The timer has no clock of its own: time passes in it through
 * UpdateTimer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/app/TTimer.h"

namespace {

TEST(TTimerTest, ThreeLoopsOfOneSecondFireOnThe5th9thAnd13thQuarterSecondFrame) {
    std::vector<int> fired;
    int call = 0;
    TTimer timer(1.0f, 3, [&] { fired.push_back(call); });
    // The callback captures call by reference and so records the update it fired in. Four quarters
    // make exactly 1.0, which is not enough; the fifth fires at 1.25 and the extra 0.25 carries
    // over, so four more updates suffice next time.
    for (call = 1; call <= 13; ++call)
        timer.UpdateTimer(0.25f);
    EXPECT_EQ(fired, (std::vector<int>{5, 9, 13})) << "a cycle time of exactly 1.0 does not fire";
    EXPECT_EQ(timer.CurrentLoopsCount(), 3u);

    timer.UpdateTimer(0.25f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 3.0f);
    EXPECT_FLOAT_EQ(timer.RemainingTime(), 0.0f);
    EXPECT_TRUE(timer.ShouldClear());
    EXPECT_EQ(fired.size(), 3u);
}

TEST(TTimerTest, LoopsCountZeroRunsOneLoop) {
    int fired = 0;
    TTimer timer(0.5f, 0, [&] { ++fired; });
    EXPECT_EQ(timer.LoopsCount(), 1u);
    for (int i = 0; i < 10; ++i)
        timer.UpdateTimer(0.2f);
    EXPECT_EQ(fired, 1);
}

TEST(TTimerTest, PausedTimerDoesNotAdvanceAndNegativeIntervalBecomesZero) {
    int fired = 0;
    TTimer timer(1.0f, 2, [&] { ++fired; });
    timer.SetPaused(true);
    timer.UpdateTimer(5.0f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.0f);

    TTimer negative(-1.0f, 2, [&] { ++fired; });
    negative.UpdateTimer(0.1f);
    EXPECT_FLOAT_EQ(negative.Interval(), 0.0f);
    EXPECT_EQ(fired, 0);
}

TEST(TTimerTest, EditorEventBecomesTheCallbackAndEndlessLoopsReportHugeLengths) {
    int fired = 0;
    TTimer timer;
    timer.m_Interval = 0.1f;
    timer.m_InfiniteLoops = true;
    timer.m_Event.AddListener([&] { ++fired; });
    // A default-built timer has its event but no callback yet, so this must come before the
    // updates.
    timer.UpdateActionFromEvent();
    EXPECT_EQ(timer.LoopsCount(), TTimer::INFINITE);
    EXPECT_FLOAT_EQ(timer.Duration(), 4294967296.0f);
    EXPECT_FLOAT_EQ(timer.RemainingTime(), 4294967296.0f);
    // Thirty steps of 0.11 s span 33 intervals of 0.1 s, but one update fires at most once.
    for (int i = 0; i < 30; ++i)
        timer.UpdateTimer(0.11f);
    EXPECT_EQ(fired, 30);
}

TEST(TTimerTest, ShorterIntervalIsTheGreaterTimer) {
    TTimer fast(0.5f, 1, [] {}), slow(2.0f, 1, [] {});
    EXPECT_TRUE(fast > slow);
    EXPECT_TRUE(slow < fast);
    EXPECT_TRUE(fast >= fast);
    EXPECT_FALSE(fast < slow);
}

} // namespace
