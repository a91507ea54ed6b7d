/*
 * Checks the group rule on small text boards: which cells a tap collects, whether a move is left,
 * and which bombs are connected. Read turns the rows into a board, the function under test answers
 * with cell indices, and Names turns those into one string such as "(0,0) (1,0)". Because the
 * strings keep the order of the indices, the tests fix the visiting order as well as the
 * membership. Here y counts down from the top row.
 */
#include <gtest/gtest.h>

#include "rules/GroupBoard.h"

namespace {

using namespace Match3::Grouping;
using GroupBoard::Names;
using GroupBoard::Read;

// The expected text starts with the tapped cell and follows the spread, which tries right, top,
// left, bottom at each cell. From (0,1) on a full 2x2 board it goes right to (1,1), from there up
// to (1,0), then left to (0,0). A cell that cannot start a group gives an empty string.
TEST(GroupMatcher, TheGroupOfATap) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int x, y;
        const char* expected;
    };
    const Case cases[] = {
        {"a lone chip has a group of one", {"rg", "gr"}, 0, 0, "(0,0)"},
        {"diagonal neighbours are not a group", {"rg", "gr"}, 1, 0, "(1,0)"},
        {"straight neighbours, right before top before left before bottom",
         {" r ", "rrr", " r "},
         1,
         1,
         "(1,1) (2,1) (1,0) (0,1) (1,2)"},
        {"the spread goes depth-first", {"rr", "rr"}, 0, 1, "(0,1) (1,1) (1,0) (0,0)"},
        {"a universal chip bridges two colours", {"rub"}, 0, 0, "(0,0) (1,0) (2,0)"},
        {"the bridge works from the far side too", {"rub"}, 2, 0, "(2,0) (1,0) (0,0)"},
        {"two universal chips make a group", {"uu"}, 0, 0, "(0,0) (1,0)"},
        {"a caged chip starts no group", {"cr"}, 0, 0, ""},
        {"a caged chip joins no group", {"rc"}, 0, 0, "(0,0)"},
        {"an inactive neighbour joins no group", {"ri"}, 0, 0, "(0,0)"},
        {"a modified chip may start a group", {"Rr"}, 0, 0, "(0,0) (1,0)"},
        {"a modified neighbour is never pulled in", {"rR"}, 0, 0, "(0,0)"},
        {"a masked neighbour stops the spread", {"rMr"}, 0, 0, "(0,0)"},
        {"a tap on a block has no group", {"#r"}, 0, 0, ""},
        {"a chip that is not plain joins no group", {"rs"}, 0, 0, "(0,0)"},
        {"a chip moved elsewhere joins no group", {"rz"}, 0, 0, "(0,0)"},
        {"an empty cell has no group", {".r"}, 0, 0, ""},
        {"the spread does not cross an empty cell", {"r.r"}, 0, 0, "(0,0)"},
        {"a bomb has no colour group", {"or"}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        auto t = Read(c.rows);
        EXPECT_EQ(Names(t, Group(t.board, t.At(c.x, c.y))), c.expected) << c.name;
    }
}

TEST(GroupMatcher, WhetherAMoveIsLeft) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool expected;
    };
    const Case cases[] = {
        {"a pair is a move", {"rr", "gb"}, true},
        {"a checkerboard is stuck", {"rg", "gr"}, false},
        {"a pair only under a cage is stuck", {"cr", "gb"}, false},
        {"a pair with an inactive cell is stuck", {"ir", "gb"}, false},
        {"a pair of modified chips is stuck", {"RR", "gb"}, false},
        {"one modified chip with a plain one is a move", {"Rr", "gb"}, true},
        {"a universal chip next to anything is a move", {"ug"}, true},
        {"bombs alone are no move", {"oo"}, false},
        {"an empty board has no move", {".."}, false},
    };
    for (const Case& c : cases) {
        auto t = Read(c.rows);
        EXPECT_EQ(AnyMove(t.board), c.expected) << c.name;
        // What says a move is left is what a tap accepts somewhere.
        bool tappable = false;
        // Each active cell has to be tried because a group depends on where it starts: in "Rr" a
        // tap on the modified chip takes both, while a tap on the plain one takes itself alone.
        // Empty cells and bombs give an empty group, which must not count as a move.
        for (int index : t.board.active)
            tappable = tappable || IsMove(Group(t.board, index));
        EXPECT_EQ(tappable, c.expected) << c.name;
    }
}

TEST(GroupMatcher, EveryGroupOnceInBoardOrder) {
    auto t = Read({"rrg", "bgg", "bry"});
    std::vector<std::string> found;
    for (const auto& group : Groups(t.board))
        found.push_back(Names(t, group));
    // Groups come in the order of their first cell, row by row from the top, while the cells
    // inside one keep the spread order, hence (2,1) before (1,1). The single red at (1,2) and
    // yellow at (2,2) are left out.
    EXPECT_EQ(found, (std::vector<std::string>{"(0,0) (1,0)", "(2,0) (2,1) (1,1)", "(0,1) (0,2)"}));
}

TEST(GroupMatcher, BombAreasAndChainMarks) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int x, y;
        const char* area;
        const char* chained;
    };
    const Case cases[] = {
        {"a lone bomb", {"or", "ro"}, 0, 0, "(0,0)", ""},
        {"diagonal bombs are not connected", {"or", "ro"}, 1, 1, "(1,1)", ""},
        {"a straight pair", {"oo", "rr"}, 0, 0, "(0,0) (1,0)", "(0,0) (1,0)"},
        {"a third bomb touching one is marked too", {"ooo"}, 2, 0, "(2,0) (1,0) (0,0)", "(0,0) (1,0) (2,0)"},
        {"a bonus bomb connects but marks nobody", {"oO"}, 0, 0, "(0,0) (1,0)", ""},
    };
    for (const Case& c : cases) {
        auto t = Read(c.rows);
        EXPECT_EQ(Names(t, BombArea(t.board, t.At(c.x, c.y))), c.area) << c.name;
        // The marks are worked out for the whole board without a tapped cell, so they come in
        // board order. For "ooo" tapped at x = 2 the area starts at (2,0), but the marks start at
        // (0,0).
        EXPECT_EQ(Names(t, ChainedBombs(t.board)), c.chained) << c.name;
    }
}

} // namespace
