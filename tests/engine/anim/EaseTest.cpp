/*
 * Checks the easing functions against fixed sample values, then checks over the range of eases
 * that each runs from 0 to 1 and that its name converts back to it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Ease.h"

using namespace Engine;

namespace {

struct EaseSample {
    Ease ease;
    float t;
    float expected;
};

// GoogleTest finds this overload through the type's namespace and uses it to print a parameter, so
// a failing sample shows as the ease's name with its time instead of raw bytes.
void PrintTo(const EaseSample& s, std::ostream* os) {
    *os << EaseFunctions::Name(s.ease) << "(" << s.t << ")";
}

class EaseReference : public ::testing::TestWithParam<EaseSample> {};

// Reference values of the standard easing polynomials (back overshoot 1.70158).
TEST_P(EaseReference, MatchesToFourDecimals) {
    const EaseSample& s = GetParam();
    EXPECT_NEAR(EaseFunctions::Evaluate(s.ease, s.t), s.expected, 1e-4);
}

// The out eases mirror the in eases: OutBack at 0.9 is 1 minus InBack at 0.1, or 1 + 0.0143142.
// Back eases therefore leave the range 0 to 1, and callers can't count on a result within it.
INSTANTIATE_TEST_SUITE_P(
    Ease, EaseReference,
    ::testing::Values(
        EaseSample{Ease::OutBack, 0.1f, 0.408828f}, EaseSample{Ease::OutBack, 0.25f, 0.8174097f},
        EaseSample{Ease::OutBack, 0.5f, 1.0876975f}, EaseSample{Ease::OutBack, 0.75f, 1.0641366f},
        EaseSample{Ease::OutBack, 0.9f, 1.0143142f}, EaseSample{Ease::InBack, 0.1f, -0.0143142f},
        EaseSample{Ease::InBack, 0.25f, -0.0641366f}, EaseSample{Ease::InBack, 0.5f, -0.0876975f},
        EaseSample{Ease::InBack, 0.75f, 0.1825903f}, EaseSample{Ease::InBack, 0.9f, 0.591172f},
        EaseSample{Ease::InOutCubic, 0.1f, 0.004f}, EaseSample{Ease::InOutCubic, 0.25f, 0.0625f},
        EaseSample{Ease::InOutCubic, 0.5f, 0.5f}, EaseSample{Ease::InOutCubic, 0.75f, 0.9375f},
        EaseSample{Ease::InOutCubic, 0.9f, 0.996f}, EaseSample{Ease::OutBounce, 0.1f, 0.075625f},
        EaseSample{Ease::OutBounce, 0.25f, 0.4726562f}, EaseSample{Ease::OutBounce, 0.5f, 0.765625f},
        EaseSample{Ease::OutBounce, 0.75f, 0.9726562f}, EaseSample{Ease::OutBounce, 0.9f, 0.988125f},
        EaseSample{Ease::OutSine, 0.5f, 0.7071068f}, EaseSample{Ease::InSine, 0.5f, 0.2928932f},
        EaseSample{Ease::OutQuad, 0.5f, 0.75f}, EaseSample{Ease::InCirc, 0.5f, 0.1339746f}));

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop relies on the enum values running without gaps from Linear to InOutBounce; an ease
    // added after the last one would not be covered.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_NEAR(EaseFunctions::Evaluate(e, 0), 0, 1e-5) << EaseFunctions::Name(e);
        EXPECT_NEAR(EaseFunctions::Evaluate(e, 1), 1, 1e-5) << EaseFunctions::Name(e);
    }
}

TEST(Ease, NamesFromDataRoundTrip) {
    EXPECT_EQ(EaseFunctions::FromName("OutBack"), Ease::OutBack);
    // Names are accepted in snake case and lower case as well as in the enum's own spelling, and
    // an unknown name gives Unset.
    EXPECT_EQ(EaseFunctions::FromName("in_out_cubic"), Ease::InOutCubic);
    EXPECT_EQ(EaseFunctions::FromName("linear"), Ease::Linear);
    EXPECT_EQ(EaseFunctions::FromName("wobble"), Ease::Unset);
    // This loop starts at 0 instead of at Linear, so a value below Linear has to convert back as
    // well.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i)
        EXPECT_EQ(EaseFunctions::FromName(EaseFunctions::Name(static_cast<Ease>(i))), static_cast<Ease>(i));
}

} // namespace
