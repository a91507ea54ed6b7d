/*
 * Checks the rules by which chips fall, on text boards built with FallGrid. The table cases settle
 * a whole board and compare its text, while the other tests call FindLanding, LetChipFall or
 * FindFallingCycles directly to look at one landing, one 2x2 move, the pick between landings or a
 * cycle of directions. The pick is passed in as a function, so no result depends on chance.
 */
#include <gtest/gtest.h>

#include "tests/board/FallGrid.h"

using namespace Match3;
using FallTest::FallGrid;

namespace {

struct SettleCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

class Settling : public ::testing::TestWithParam<SettleCase> {};

// Comparing the whole text also catches a chip that moved when it should have stayed.
TEST_P(Settling, ChipsEndWhereGravityTakesThem) {
    FallGrid grid(GetParam().before);
    grid.Settle();
    EXPECT_EQ(grid.Text(), GetParam().after);
}

// In ColumnCompacts the left chips drop from rows 3 and 1 to rows 1 and 0, and the right ones from
// 3 and 2 to 1 and 0, with b still over c. The blocked and locked 2x2 cases obstruct just the
// right half, which is enough to stop the chip.
INSTANTIATE_TEST_SUITE_P(
    SmallBoards, Settling,
    ::testing::Values(
        // Rows 3 and 2 are holes inside the area: the chips jump them.
        SettleCase{"HolesAreJumped", {"a", "b", " ", " ", ".", "."}, {".", ".", " ", " ", "a", "b"}},
        // Nothing below the last cell inside the area: the chip stays.
        SettleCase{"HolesToTheEdge", {".", "a", " "}, {".", "a", " "}},
        SettleCase{"BlockStopsAndHolds", {"a", "#", ".", "%", "."}, {"a", "#", ".", "%", "."}},
        SettleCase{"CageHolds", {"@", "."}, {"@", "."}},
        SettleCase{"NoGravityCellKeepsItsChip", {"*", "."}, {"*", "."}},
        SettleCase{"LockedCellIsNotEntered", {"a", "X", "."}, {"a", "X", "."}},
        SettleCase{"ColumnCompacts", {"ab", ".c", "a.", ".."}, {"..", "..", "ab", "ac"}},
        // The 2x2 chip goes down a row at a time while both cells below it are free.
        SettleCase{"BigFallsToTheBottom", {"Qq", "qq", "..", ".."}, {"..", "..", "Qq", "qq"}},
        SettleCase{"BigStopsOverABlock", {"..Qq", "..qq", "....", "...#"}, {"....", "..Qq", "..qq", "...#"}},
        SettleCase{"BigNeedsBothCellsUnlocked", {"Qq", "qq", ".X"}, {"Qq", "qq", ".X"}},
        SettleCase{"ChipOverBigFollowsIt", {"a.", "Qq", "qq", "..", ".."}, {"..", "..", "a.", "Qq", "qq"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows are y 5 down to y 0, with holes at 3 and 2. From 4 the search passes both holes and
// lands on 1. From 5 it answers 4 although a chip sits there, since a landing depends on which
// cells exist and not on what they hold.
TEST(FallLanding, JumpsHolesInsideTheAreaOnly) {
    FallGrid grid({"a", "b", " ", " ", ".", "."});
    auto exists = [&](int2 p) { return grid.Exists(p); };
    EXPECT_EQ(FindLanding(exists, int2(0, 4), Side::Bottom, grid.Area()), std::optional<int2>(int2(0, 1)));
    EXPECT_EQ(FindLanding(exists, int2(0, 5), Side::Bottom, grid.Area()), std::optional<int2>(int2(0, 4)));
    EXPECT_EQ(FindLanding(exists, int2(0, 0), Side::Bottom, grid.Area()), std::nullopt);
    // A cell beyond the area's edge is never reached over holes.
    EXPECT_EQ(FindLanding(exists, int2(0, 4), Side::Bottom, area(int2(0, 3), int2(1, 3))), std::nullopt);
}

TEST(BigChipFall, LeavesTheTopRowFreeAndPointsTheNewCellsAtTheAnchor) {
    FallGrid grid({"..Qq", "..qq", "....", "..##"});
    // The call names the anchor, the top-left cell at (2, 3); the chip comes to rest with its
    // anchor at (2, 2).
    ASSERT_TRUE(LetChipFall(grid, int2(2, 3), [](int) { return 0; }).moved);
    EXPECT_EQ(grid.Anchor(int2(2, 1)), int2(2, 2));
    EXPECT_EQ(grid.Anchor(int2(3, 1)), int2(2, 2));
    EXPECT_EQ(grid.Anchor(int2(3, 2)), int2(2, 2));
    EXPECT_FALSE(grid.HasChip(int2(2, 3)));
    EXPECT_FALSE(grid.HasChip(int2(3, 3)));
    // A 2x2 move is logged once, and the blocks in row 0 stop a second step.
    EXPECT_EQ(grid.moves.size(), 1u);
}

// Two free landing cells (directions Left and Bottom): the draw picks one, and a locked pick stops
// the fall although the other cell was free.
TEST(FallChoice, TheDrawComesBeforeTheLock) {
    struct Case {
        // Index into the free landings in the order of sides: 0 is Left, 1 is Bottom.
        int pick;
        bool bottomLocked;
        std::vector<std::string> after;
    };
    // With the bottom cell locked, pick 1 leaves the chip at (1, 1), while pick 0 takes it left to
    // (0, 1) and then down to (0, 0).
    for (const Case& c : {Case{0, false, {"..", "a."}}, Case{1, false, {"..", ".a"}},
                          Case{1, true, {".a", ".X"}}, Case{0, true, {"..", "aX"}}}) {
        FallGrid grid({".a", ".."});
        // Only this cell gets two directions; the others keep the default and fall straight down.
        grid.cells[int2(1, 1)].sides = {Side::Left, Side::Bottom};
        if (c.bottomLocked) grid.locks.Occupy(int2(1, 0));
        int draws = 0;
        LetChipFall(grid, int2(1, 1), [&](int n) {
            // Just the first draw is under test. Later ones choose from a single landing, for
            // which 0 is the only valid index.
            if (draws++ > 0) return 0;
            EXPECT_EQ(n, 2);
            return c.pick;
        });
        // After a move left the chip goes on down from its new cell.
        EXPECT_EQ(grid.Text(), c.after) << "pick " << c.pick << " locked " << c.bottomLocked;
    }
}

// The chip goes from (0, 0) to (1, 0), whose direction leads back. The call must report the cycle
// and return there instead of looping.
TEST(FallChoice, DirectionsPointingAtEachOtherEndTheCall) {
    FallGrid grid({"a."});
    grid.cells[int2(0, 0)].sides = {Side::Right};
    grid.cells[int2(1, 0)].sides = {Side::Left};
    const FallOutcome out = LetChipFall(grid, int2(0, 0), [](int) { return 0; });
    EXPECT_TRUE(out.moved);
    EXPECT_TRUE(out.cycle);
    EXPECT_EQ(out.last, int2(1, 0));
    EXPECT_EQ(grid.Text(), std::vector<std::string>{".a"});
}

TEST(FallingCycles, FoundOnlyOnCycles) {
    struct Case {
        const char* name;
        // Each cell is listed with the cells it may fall to; an empty expected cycle means that
        // none is found.
        std::vector<std::pair<int2, std::vector<int2>>> edges;
        std::vector<int2> cycle;
    };
    // A cell that merely leads into a cycle is not reported, as (2, 0) in "two facing". One with a
    // way out still is, as (0, 1) in the last case. A target without an entry of its own, like (5,
    // 5), leads nowhere.
    const std::vector<Case> cases = {
        {"straight down", {{int2(0, 2), {int2(0, 1)}}, {int2(0, 1), {int2(0, 0)}}, {int2(0, 0), {}}}, {}},
        {"two facing",
         {{int2(0, 0), {int2(1, 0)}}, {int2(1, 0), {int2(0, 0)}}, {int2(2, 0), {int2(1, 0)}}},
         {int2(0, 0), int2(1, 0)}},
        {"three round",
         {{int2(0, 0), {int2(1, 0)}}, {int2(1, 0), {int2(1, 1)}}, {int2(1, 1), {int2(0, 0), int2(5, 5)}}},
         {int2(0, 0), int2(1, 0), int2(1, 1)}},
        {"a choice that leads back",
         {{int2(0, 1), {int2(0, 0), int2(1, 1)}}, {int2(1, 1), {int2(0, 1)}}, {int2(0, 0), {}}},
         {int2(0, 1), int2(1, 1)}},
    };
    for (const Case& c : cases) EXPECT_EQ(FindFallingCycles(c.edges), c.cycle) << c.name;
}

} // namespace
