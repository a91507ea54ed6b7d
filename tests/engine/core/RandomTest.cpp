/*
 * Checks that the random stream repeats from a seed or a saved state, that ranges keep their
 * bounds, and that known seeds give fixed values. The static functions share one stream, so each
 * test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using Engine::Random;

namespace {

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::NextUInt());
    Random::InitState(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::NextUInt(), first[i]);
    Random::InitState(43);
    EXPECT_NE(Random::NextUInt(), first[0]);
}

TEST(Random, StateRestoresTheStream) {
    Random::InitState(7);
    Random::Range(0, 10);
    auto state = Random::GetState();
    int a = Random::Range(0, 1000);
    Random::SetState(state);
    EXPECT_EQ(Random::Range(0, 1000), a);
}

TEST(Random, IntegerRangeExcludesMaxAndCoversAll) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The five values are -2 to 2. With 2000 draws, missing one by chance is practically
    // impossible.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives its lower argument back.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, FloatRangeInclusive) {
    Random::InitState(9);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(1.0f, 2.0f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 2.0f);
    }
}

TEST(Random, KnownFirstValuesStayStable) {
    // Boards are reproduced from seeds: the generator and its derivations must never change silently.
    Random::Generator g(12345);
    EXPECT_EQ(g.Next(), 2314518269u);
    EXPECT_EQ(g.Next(), 2498321016u);
    Random::InitState(12345);
    // These are the two raw draws above, scaled: 2314518269 / 2^32 is about 0.5389, which gives 53
    // out of 100, and 2498321016 / 2^32 is about 0.5817.
    EXPECT_EQ(Random::Range(0, 100), 53);
    EXPECT_FLOAT_EQ(Random::Value(), 0.581685722f);
}

} // namespace
