/*
 * Checks the two kinds of cell lock: weak ones, which a single release frees, and named ones,
 * which each hold a cell until their own name is released.
 */
#include <gtest/gtest.h>

#include "src/board/SlotLocks.h"

using namespace Match3;

namespace {

TEST(SlotLocks, WeakLocksHaveNoOwner) {
    SlotLocks locks;
    EXPECT_FALSE(locks.IsWeakOccupied(int2(1, 1)));
    locks.Occupy(int2(1, 1));
    locks.Occupy(int2(1, 1)); // listed once
    EXPECT_TRUE(locks.IsOccupied(int2(1, 1)));
    locks.Release(int2(1, 1));
    EXPECT_FALSE(locks.IsOccupied(int2(1, 1))) << "the first release frees the cell for every holder";
    locks.Release(int2(4, 4)); // not locked: nothing happens
    locks.DropWeak();
    // DropWeak removes the list itself, so the Release after it must cope with having none and the
    // next Occupy has to make a new one.
    EXPECT_FALSE(locks.HasWeakList());
    locks.Release(int2(1, 1));
    locks.Occupy(int2(2, 0));
    EXPECT_TRUE(locks.IsWeakOccupied(int2(2, 0)));
    EXPECT_FALSE(locks.IsForceOccupy(int2(2, 0)));
}

// Both names hold (3, 3), so it stays occupied until the second is released.
TEST(SlotLocks, NamedLocksAreIndependent) {
    SlotLocks locks;
    locks.ForceOccupy("bomb", int2(3, 3));
    locks.ForceOccupy("rocket", int2(3, 3));
    locks.ForceOccupy("rocket", int2(4, 3));
    locks.Release("bomb");
    EXPECT_TRUE(locks.IsOccupied(int2(3, 3))) << "the other name still holds it";
    // Releasing empties the name's list but keeps the name; Clear removes it too.
    EXPECT_TRUE(locks.HasName("bomb"));
    locks.Release("rocket");
    EXPECT_FALSE(locks.IsOccupied(int2(3, 3)));
    EXPECT_FALSE(locks.IsOccupied(int2(4, 3)));
    // A released name locks again from an empty list.
    locks.ForceOccupy("bomb", int2(0, 0));
    EXPECT_TRUE(locks.IsForceOccupy(int2(0, 0)));
    EXPECT_FALSE(locks.IsWeakOccupied(int2(0, 0)));
    // Releasing an unknown name changes nothing, and the lock on (0, 0) is not affected.
    locks.Release("never used");
    locks.Clear();
    EXPECT_FALSE(locks.IsOccupied(int2(0, 0)));
    EXPECT_FALSE(locks.HasName("bomb"));
}

} // namespace
