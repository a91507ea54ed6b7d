/*
 * Checks how frame time becomes game time and fixed updates. Each test makes its own Runtime, sets
 * the time scale where it needs one, and steps frames of a known length, so the totals can be
 * worked out in advance instead of measured by a clock.
 */
#include <gtest/gtest.h>

#include "RecorderComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

struct FixedCase {
    const char* name;
    int frames;
    double dt;
    float timeScale;
    int expectedFixedUpdates;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages.
void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.name; }

class FixedStep : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedStep, AccumulatesScaledTime) {
    const FixedCase& c = GetParam();
    std::vector<std::string> journal;
    Runtime rt; // after the journals its components write to
    auto* r = GameObject::Create("r")->AddComponent<RecorderComponent>(&journal);
    r->recordFixed = false;
    Time::SetTimeScale(c.timeScale);
    // The expected count is frames * dt * timeScale / 0.02. For HalfSpeed that is 60 * 1/60 * 0.5
    // = 0.5 seconds, or 25 steps.
    rt.StepFrames(c.frames, c.dt);
    EXPECT_EQ(r->fixedUpdates, c.expectedFixedUpdates);
}

INSTANTIATE_TEST_SUITE_P(Time, FixedStep,
                         ::testing::Values(FixedCase{"OneSecondAt60", 60, 1.0 / 60, 1, 50},
                                           FixedCase{"OneSecondAt30", 30, 1.0 / 30, 1, 50},
                                           FixedCase{"OneSecondAt144", 144, 1.0 / 144, 1, 50},
                                           FixedCase{"TenSecondsAt60", 600, 1.0 / 60, 1, 500},
                                           FixedCase{"HalfSpeed", 60, 1.0 / 60, 0.5f, 25},
                                           FixedCase{"Stopped", 60, 1.0 / 60, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Time, CountsFramesAndSeparatesScaledFromUnscaled) {
    Runtime rt;
    Time::SetTimeScale(0.5f);
    // With no length given, 60 frames add up to one unscaled second.
    rt.StepFrames(60);
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_NEAR(Time::GameTime(), 0.5, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0, 1e-6);
    EXPECT_NEAR(Time::DeltaTime(), 0.5f / 60, 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0f / 60, 1e-6);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

TEST(Time, LongFrameIsClampedForScaledTime) {
    Runtime rt;
    rt.StepFrames(1, 5.0);
    // The scaled delta stops at the maximum, while the unscaled one keeps the whole five seconds.
    EXPECT_NEAR(Time::DeltaTime(), Time::MaximumDeltaTime(), 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 5.0, 1e-6);
}

} // namespace
