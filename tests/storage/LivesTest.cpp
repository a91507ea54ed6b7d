/*
 * Checks how the life manager turns elapsed server time into lives, a countdown and a change
 * notice. Each test sets an account with a number of lives and a refill clock, lets time pass or
 * not, runs one tick and reads the account and the manager's fields. PassOneSecond is called
 * directly except in the last test, which goes through the system clock.
 */
#include <string>
#include <vector>

#include "src/storage/MLifeManager.h"
#include "tests/storage/PlayerTestSupport.h"

namespace {

class LivesTest : public PlayerTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Set again before each test, since RefillCases overwrites the interval.
        Config().LifeMaxCount = 5;
        Config().LifeRecoverTimeInterval = 1800;
    }
    MLifeManager& Lives() { return *MLifeManager::Inst(); }
};

TEST_F(LivesTest, RefillCases) {
    struct Case {
        const char* name;
        int32_t lives;
        int64_t sinceUpdate; // now - LifeUpdateTime
        int32_t interval;
        int32_t livesAfter;
        int64_t updateAfter; // now - LifeUpdateTime afterwards
        int32_t remain;
        bool changed;
    };
    // For 3 lives and 4000 s, 4000 / 1800 gives 2 lives and leaves 400 s, so the clock moves to
    // now - 400 and 1400 s remain. In the capped case 4 + 2 stops at 5, yet the clock still moves
    // by both intervals. An interval of 0 refills nothing and the countdown is simply 0 - 4000.
    const Case cases[] = {
        // Two whole intervals refill two lives; the 400 s already run towards the third are kept.
        {"two intervals", 3, 4000, 1800, 5, 400, 1400, true},
        {"capped", 4, 4000, 1800, 5, 400, 1400, true},
        {"not yet", 3, 100, 1800, 3, 100, 1700, false},
        {"one interval and a bit", 2, 2000, 1800, 3, 200, 1600, true},
        {"clock ahead of now", 3, -50, 1800, 3, -50, 1850, false},
        {"no interval", 3, 4000, 0, 3, 4000, -4000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config().LifeRecoverTimeInterval = c.interval;
        SetPlayer(c.lives, Now() - c.sinceUpdate);
        // One list serves all the cases, so notices of the previous case must go first.
        announced.clear();
        Lives().PassOneSecond();
        EXPECT_EQ(User().Energy(), c.livesAfter);
        EXPECT_EQ(Now() - User().LifeUpdateTime(), c.updateAfter);
        EXPECT_EQ(Lives().RemainRecoverSecond, c.remain);
        EXPECT_EQ(announced,
                  c.changed ? std::vector<std::string>{"LifeChanged"} : std::vector<std::string>{});
    }
}

TEST_F(LivesTest, TheNextLifeComesWhenItIsDue) {
    SetPlayer(2, Now() - 2000);
    Lives().PassOneSecond();
    ASSERT_EQ(User().Energy(), 3);
    // The first tick used 1800 of the 2000 s, so the next life is due in 1600 s; this stops one
    // second short.
    rt.StepFrames(1599, 1.0);
    Lives().PassOneSecond();
    EXPECT_EQ(User().Energy(), 3);
    EXPECT_EQ(Lives().RemainRecoverSecond, 1);
    rt.StepFrames(1, 1.0);
    Lives().PassOneSecond();
    EXPECT_EQ(User().Energy(), 4) << "1800 s after the last whole interval, as the server counts";
    EXPECT_TRUE(log.Contains("INFO newLife=1 lifeNow=4"));
}

TEST_F(LivesTest, AtTheCapTheCountdownKeepsItsLastValue) {
    SetPlayer(5, Now() - 4000);
    // 77 is a marker: finding it unchanged shows that a full account skips the countdown.
    Lives().RemainRecoverSecond = 77;
    Lives().PassOneSecond();
    EXPECT_EQ(User().Energy(), 5);
    EXPECT_EQ(Lives().RemainRecoverSecond, 77);
    SetPlayer(8, Now() - 99999); // lives from rewards may stand above the cap
    Lives().PassOneSecond();
    EXPECT_EQ(User().Energy(), 8);
}

TEST_F(LivesTest, TheLifeBuffStopsTheRefillAndCountsDown) {
    SetPlayer(2, Now() - 4000);
    // BuffTime is the moment the buff ends, not its length.
    User().Props().GetBuffModel(262).BuffTime = Now() + 90;
    Lives().PassOneSecond();
    EXPECT_TRUE(Lives().InfiniteLife());
    EXPECT_EQ(Lives().RemainInfiniteSecond, 90);
    EXPECT_EQ(User().Energy(), 2);
    rt.StepFrames(91, 1.0);
    Lives().PassOneSecond();
    EXPECT_FALSE(Lives().InfiniteLife());
    // The refill clock stood still during the buff: 4000 + 91 s hold two whole intervals, so 2
    // lives become 4.
    EXPECT_EQ(User().Energy(), 4) << "after the buff every interval since the refill clock counts";
}

TEST_F(LivesTest, TheManagerTicksWithTheSystemClock) {
    SetPlayer(3, Now() - 100);
    // The first access creates the manager, which the listener count below relies on.
    Lives();
    EXPECT_EQ(SystemClock::internal_ListenerCount(), 1);
    SystemClock::internal_Accumulate(1.0f);
    EXPECT_EQ(Lives().RemainRecoverSecond, 1700);
    Engine::Object::DestroyImmediate(Lives().gameObject());
    EXPECT_EQ(SystemClock::internal_ListenerCount(), 0) << "a destroyed manager leaves the tick";
}

} // namespace
