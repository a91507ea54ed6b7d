/*
 * Checks when two delegates count as equal and that calls pass arguments and results through.
 * Methods compare by object and method, free functions by address, and lambdas by an identity that
 * copies share.
 */
#include <gtest/gtest.h>

#include "engine/core/Delegate.h"

using Engine::Delegate;

namespace {

struct Target {
    int hits = 0;
    void A() { ++hits; }
    // Adds ten where A adds one, so the total tells which method ran.
    void B() { hits += 10; }
};
int g_free = 0;
void FreeA() { ++g_free; }
void FreeB() {}

TEST(Delegate, ComparesByTargetAndMethod) {
    Target t1, t2;
    using D = Delegate<void()>;
    EXPECT_EQ(D(&t1, &Target::A), D(&t1, &Target::A));
    EXPECT_FALSE(D(&t1, &Target::A) == D(&t1, &Target::B));
    EXPECT_FALSE(D(&t1, &Target::A) == D(&t2, &Target::A));
    EXPECT_EQ(D(&FreeA), D(&FreeA));
    EXPECT_FALSE(D(&FreeA) == D(&FreeB));
    EXPECT_EQ(D(), D(nullptr));
    EXPECT_FALSE(D(&FreeA) == D());
}

TEST(Delegate, LambdasHaveTheirOwnIdentityKeptByCopies) {
    int n = 0;
    Delegate<void()> a([&n] { ++n; });
    Delegate<void()> b([&n] { ++n; });
    Delegate<void()> copy = a;
    EXPECT_EQ(a, copy);
    // The two lambdas read the same, yet each construction makes a new identity.
    EXPECT_FALSE(a == b);
    copy();
    EXPECT_EQ(n, 1);
}

TEST(Delegate, InvokesWithArgumentsAndResult) {
    Delegate<int(int, int)> add([](int x, int y) { return x + y; });
    EXPECT_EQ(add(2, 3), 5);
    Target t;
    Delegate<void()> d(&t, &Target::B);
    d();
    EXPECT_EQ(t.hits, 10);
}

} // namespace
