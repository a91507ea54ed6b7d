/*
 * Checks that server time is the login time plus the run time since login, whatever the device's
 * clock says. The test feeds chosen run times and device times to the engine and reads the result
 * after each step.
 */
#include "engine/core/Time.h"
#include "engine/platform/WallClock.h"
#include "src/app/SystemClock.h"
#include "src/storage/TimeLogic.h"
#include "tests/storage/PlayerTestSupport.h"

namespace {

class ServerClockTest : public PlayerTest::Fixture {
protected:
    void TearDown() override {
        // Both clocks are shared by the whole process, so they are released here before other
        // tests use them.
        Engine::WallClock::SetFixedUtcTicks(std::nullopt);
        Engine::Time::Reset();
        PlayerTest::Fixture::TearDown();
    }
    static void SetDeviceClock(int64_t seconds) {
        Engine::WallClock::SetFixedUtcTicks(seconds * Engine::WallClock::TicksPerSecond);
    }
};

// Buffs and life refills are counted on this clock: turning the device's clock must not move it.
TEST_F(ServerClockTest, ServerTimeAdvancesWithRunTimeNotWithTheDeviceClock) {
    Engine::Time::Reset();
    Engine::Time::BeginFrame(0.0, 10.4);
    SetDeviceClock(1'600'000'000);
    TimeLogic& clock = *TimeLogic::Inst();
    clock.OnLogin(5000);
    EXPECT_EQ(clock.ServerTime, 5000);
    EXPECT_EQ(clock.ClientTime, 1'600'000'000);
    EXPECT_EQ(clock.GameStartTime, 10);

    // Run time is cut to whole seconds before the subtraction: 11.0 gives 5000 + 11 - 10 = 5001
    // although only 0.6 s have passed since 10.4, and 72.2 gives 5062. Meanwhile the device clock
    // jumps an hour ahead and then far back without effect.
    const struct {
        double realtime;
        int64_t device;
        int64_t now;
    } steps[] = {
        {10.9, 1'600'000'000, 5000},
        {11.0, 1'600'000'000, 5001},
        {11.5, 1'600'003'600, 5001},
        {72.2, 1'500'000'000, 5062},
    };
    for (const auto& s : steps) {
        Engine::Time::BeginFrame(0.0, s.realtime);
        SetDeviceClock(s.device);
        EXPECT_EQ(clock.Now(), s.now) << s.realtime;
    }
}

} // namespace
