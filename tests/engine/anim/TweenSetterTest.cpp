/*
 * Checks that TweenSetter, a move-only style holder for a callable, treats small and large
 * captures alike when called, moved, replaced or cleared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/TweenSetter.h"

using namespace Engine;

namespace {
TweenValue Value(float x) {
    return TweenValue{{x, 0, 0, 0}};
}
} // namespace

// A pointer capture sits in place, anything bigger on the heap; both must call, move and free alike.
TEST(TweenSetterTest, InPlaceAndHeldCallablesCallMoveAndRelease) {
    float seen = 0;
    auto owner = std::make_shared<int>(0);
    std::string label = "a label long enough to leave the small-string buffer";
    TweenSetter inPlace = [p = &seen](const TweenValue& v) { *p = v.v[0]; };
    TweenSetter held = [p = &seen, owner, label](const TweenValue& v) { *p = v.v[0] + label.size(); };
    // One count is the local, the other the copy inside held; building the setter leaves no
    // further copy behind.
    EXPECT_EQ(owner.use_count(), 2);

    inPlace(Value(2));
    EXPECT_FLOAT_EQ(seen, 2);
    held(Value(1));
    // Reading label through the call shows that the whole capture arrived, not just the pointer.
    EXPECT_FLOAT_EQ(seen, 1 + label.size());

    TweenSetter moved = std::move(held);
    EXPECT_FALSE(held);
    ASSERT_TRUE(moved);
    moved(Value(0));
    EXPECT_FLOAT_EQ(seen, label.size());

    moved = std::move(inPlace); // the held callable is released here
    EXPECT_EQ(owner.use_count(), 1);
    moved(Value(5));
    EXPECT_FLOAT_EQ(seen, 5);

    moved = nullptr;
    EXPECT_FALSE(moved);
}

TEST(TweenSetterTest, MutableCallableKeepsItsStateBetweenCalls) {
    int calls = 0;
    // n lives in the stored callable. Were each call made on a copy, calls would stay at 1.
    TweenSetter counting = [n = 0, out = &calls](const TweenValue&) mutable { *out = ++n; };
    counting(Value(0));
    counting(Value(0));
    EXPECT_EQ(calls, 2);
}
