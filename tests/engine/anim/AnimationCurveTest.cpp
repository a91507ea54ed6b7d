/*
 * Compares AnimationCurve with values worked out by hand, between the keys, at them and outside
 * them, then checks that curves survive a trip through JSON.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationCurve.h"

using namespace Engine;

TEST(AnimationCurve, HermiteSegmentsUseSlopesPerUnitTime) {
    // Over [0, 2] from 0 to 1, slopes 0 and 3: h(t) = 3t^2 - 2t^3 for the values, plus the
    // in-slope term (t^3 - t^2) * 3 * 2 at the end key.
    AnimationCurve c({Keyframe{0, 0, 0, 0}, Keyframe{2, 1, 3, 0}});
    // The formula works on the fraction of the segment, 1 / 2 = 0.5, so the slope 3 is multiplied
    // by the length 2. The result is 0.5 + (0.125 - 0.25) * 6 = -0.25, below both keys.
    const float t = 0.5f; // time 1
    const float expected = (3 * t * t - 2 * t * t * t) + (t * t * t - t * t) * 3 * 2;
    EXPECT_NEAR(c.Evaluate(1), expected, 1e-6);
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 1);
}

TEST(AnimationCurve, LinearAndEaseInOutShapes) {
    auto lin = AnimationCurve::Linear(0, 0, 1, 10);
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f})
        EXPECT_NEAR(lin.Evaluate(t), 10 * t, 1e-5);
    auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6); // smoothstep
}

TEST(AnimationCurve, InfiniteSlopeHoldsTheFirstValue) {
    AnimationCurve c({Keyframe{0, 1, 0, INFINITY}, Keyframe{1, 5, 0, 0}});
    // No blending takes place: the value stays 1 until the second key's time is reached, then
    // jumps to 5.
    EXPECT_FLOAT_EQ(c.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 5);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    auto c = AnimationCurve::Linear(0, 0, 1, 1);
    // Without a wrap mode set, times outside the keys take the value of the nearest end.
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(3), 1);
    c.postWrapMode = WrapMode::Loop;
    EXPECT_NEAR(c.Evaluate(2.25f), 0.25f, 1e-5);
    c.postWrapMode = WrapMode::PingPong;
    // The second pass runs backwards, so 1.25 maps to 2 - 1.25 = 0.75, where looping would give
    // 0.25.
    EXPECT_NEAR(c.Evaluate(1.25f), 0.75f, 1e-5);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
    // A single key gives its value at any time; its slopes of 1 are not extended.
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe{0.5f, 7, 1, 1}}).Evaluate(3), 7);
}

TEST(AnimationCurve, JsonRoundTripKeepsKeysAndInfiniteSlopes) {
    // JSON has no number for infinity, so the slope is written as a string. The keys are
    // deliberately out of time order, and the second leaves out its slopes.
    auto j = Engine::Json::parse(R"({"keys":[{"time":1,"value":2,"inTangent":0,"outTangent":"Infinity"},
        {"time":0,"value":0}], "postWrapMode":"Loop"})");
    AnimationCurve c = AnimationCurve::FromJson(j);
    ASSERT_EQ(c.Length(), 2);
    EXPECT_FLOAT_EQ(c.Keys()[0].time, 0); // sorted by time
    EXPECT_TRUE(std::isinf(c.Keys()[1].outTangent));
    EXPECT_EQ(c.postWrapMode, WrapMode::Loop);
    AnimationCurve back = AnimationCurve::FromJson(c.ToJson());
    ASSERT_EQ(back.Length(), 2);
    EXPECT_TRUE(std::isinf(back.Keys()[1].outTangent));
    EXPECT_EQ(back.postWrapMode, WrapMode::Loop);
    // A bare array is accepted as the list of keys.
    EXPECT_EQ(AnimationCurve::FromJson(Engine::Json::parse("[{\"time\":0,\"value\":3}]")).Evaluate(9), 3);
}
