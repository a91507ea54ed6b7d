/*
 * Checks the pure planning functions of BombPlans on plain values, with no board, pieces or
 * running frames. Blast squares and rocket sweeps are turned into strings by a small formatter and
 * compared with literals, so the order of the cells counts as well as the set. Sweeps learn which
 * cells exist through a predicate built for each case. The remaining tests feed small tables to
 * the choice of rocket look, colour bomb targets, beam bearing and bomb colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "src/pieces/BombPlans.h"

using namespace Match3;
using namespace Match3::BombPlans;

namespace {

// Cells are joined in the order given, and an empty list yields an empty string, which is how a
// step that hits nothing appears in the expected sweeps.
std::string Cells(const std::vector<int2>& cells) {
    std::string out;
    for (int2 c : cells) out += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return out;
}

// A w x h board whose cells are all slots except `holes`.
std::function<bool(int2)> Board(int w, int h, std::set<std::pair<int, int>> holes = {}) {
    // Captures by value because the returned function outlives this call: the case tables store it
    // and run it later.
    return [=](int2 c) { return c.x >= 0 && c.y >= 0 && c.x < w && c.y < h && !holes.count({c.x, c.y}); };
}

TEST(BombPlansTest, TheSquareRunsXOuterAndYInnerAndSkipsTheCentre) {
    EXPECT_EQ(Cells(Square(int2(5, 5), 1)), "(4,4)(4,5)(4,6)(5,4)(5,6)(6,4)(6,5)(6,6)");
    // The square is not clipped to a board: radius 2 gives 5 * 5 - 1 = 24 cells even around (0,0),
    // where some coordinates are negative. Callers must drop those themselves.
    EXPECT_EQ(Square(int2(0, 0), 2).size(), 24u);
    EXPECT_EQ(SquareRadius(false), 2) << "a bomb of the board clears 5x5";
    EXPECT_EQ(SquareRadius(true), 1) << "a mix-made bomb clears 3x3";
}

// A sweep from a rocket, step by step: which cells each step hits and that the sweep stops at the
// edge of the active area after hitting the last cell, each cell once.
TEST(BombPlansTest, SweepsAtAnEdgeWithOffsetZeroAndOne) {
    struct Case {
        const char* what;
        int2 origin;
        std::vector<Side> sides;
        int offset;
        std::function<bool(int2)> isSlot;
        std::vector<std::string> steps;
    };
    const area five(int2(0, 0), int2(5, 3));
    // One string per step. Within a step the cells follow the order of the sides, and with offset
    // 1 each beam cell comes before its neighbours, the higher coordinate first: from (2,0)
    // upwards, step one is (2,1), then (3,1), then (1,1).
    const Case cases[] = {
        {"horizontal at the left edge, offset 0: one row to the right edge", int2(0, 1), {Side::Right, Side::Left}, 0,
         Board(5, 3), {"(1,1)", "(2,1)", "(3,1)", "(4,1)"}},
        {"horizontal in the middle: both ways a step at a time", int2(2, 1), {Side::Right, Side::Left}, 0, Board(5, 3),
         {"(3,1)(1,1)", "(4,1)(0,1)"}},
        {"a hole in the row takes its step and hits nothing", int2(0, 1), {Side::Right, Side::Left}, 0,
         Board(5, 3, {{2, 1}}), {"(1,1)", "", "(3,1)", "(4,1)"}},
        {"offset 1 at the bottom edge: the cells beside each beam cell inside the board", int2(0, 0),
         {Side::Right, Side::Left}, 1, Board(5, 3), {"(1,0)(1,1)", "(2,0)(2,1)", "(3,0)(3,1)", "(4,0)(4,1)"}},
        {"vertical, offset 1: the columns beside it", int2(2, 0), {Side::Top, Side::Bottom}, 1, Board(5, 3),
         {"(2,1)(3,1)(1,1)", "(2,2)(3,2)(1,2)"}},
        {"a rocket in the last cell fires one step that hits nothing", int2(4, 1), {Side::Right}, 0, Board(5, 3),
         {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto steps = Sweep(c.origin, c.sides, c.offset, five, c.isSlot);
        std::vector<std::string> got;
        // Kept across all steps of a case, so a cell repeated in a later step is caught too.
        std::set<std::pair<int, int>> seen;
        for (const auto& s : steps) {
            got.push_back(Cells(s));
            for (int2 cell : s) EXPECT_TRUE(seen.insert({cell.x, cell.y}).second) << "hit twice: " << Cells({cell});
        }
        EXPECT_EQ(got, c.steps);
    }
}

TEST(BombPlansTest, TheRocketTakesItsOwnDirectionThenTheLevelsThenADraw) {
    struct Case {
        int direction;
        int rocketDirection;
        float draw;
        RocketLook look;
    };
    const float probability = 0.3f;
    // In rows where no draw is expected, the draw value would give the opposite look, so a wrongly
    // used draw also fails on the look. The last two rows fix the boundary: a draw equal to the
    // probability is still horizontal, 0.31 is vertical.
    const Case cases[] = {
        {2, 0, 0.0f, RocketLook::Vertical},    {2, 1, 0.0f, RocketLook::Vertical},
        {1, 2, 0.9f, RocketLook::Horizontal},  {7, 2, 0.9f, RocketLook::Horizontal},
        {-1, 2, 0.9f, RocketLook::Horizontal}, {0, 1, 0.9f, RocketLook::Horizontal},
        {0, 2, 0.0f, RocketLook::Vertical},    {0, 5, 0.9f, RocketLook::Horizontal},
        {0, 0, 0.3f, RocketLook::Horizontal},  {0, 0, 0.31f, RocketLook::Vertical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction) + ", level " + std::to_string(c.rocketDirection) +
                     ", draw " + std::to_string(c.draw));
        bool drawn = false;
        const RocketLook look = Orientation(
            c.direction, c.rocketDirection, [&] { drawn = true; return c.draw; }, probability);
        EXPECT_EQ(look, c.look);
        EXPECT_EQ(drawn, c.direction == 0 && c.rocketDirection == 0) << "only an open choice draws";
    }
    // Vector equality makes the order part of the contract.
    EXPECT_EQ(Directions(RocketLook::Horizontal), (std::vector<Side>{Side::Right, Side::Left}));
    EXPECT_EQ(Directions(RocketLook::Vertical), (std::vector<Side>{Side::Top, Side::Bottom}));
}

TEST(BombPlansTest, ColourBombTargets) {
    auto cell = [](bool plain, ItemColor colour, bool masked = false, bool destroyable = true, bool special = false,
                   bool active = true) {
        TargetCell c;
        c.plainChip = plain;
        c.color = colour;
        c.masked = masked;
        c.destroyable = destroyable;
        c.ingredientOrBig = special;
        c.active = active;
        return c;
    };
    // Targets answers with indices into this vector, the numbers in the comments below.
    const std::vector<TargetCell> board{
        cell(true, ItemColor::Red),                      // 0 a red chip
        cell(true, ItemColor::Blue),                     // 1 a blue chip
        cell(true, ItemColor::Red, true),                // 2 a masked red chip
        cell(false, ItemColor::Red),                     // 3 a red piece that is not a plain chip
        cell(false, ItemColor::Unknown, false, true, true), // 4 a key
        cell(false, ItemColor::Unknown, false, false),   // 5 nothing destroyable
        cell(true, ItemColor::Red, false, true, false, false), // 6 an inactive slot
    };
    EXPECT_EQ(Targets(board, ItemColor::Red, false), (std::vector<int>{0}));
    EXPECT_EQ(Targets(board, ItemColor::Green, false), std::vector<int>{}) << "no chip of its colour, no target";
    // Colour and mask no longer matter here, but an inactive slot is still left out, which is why
    // 6 is missing.
    EXPECT_EQ(Targets(board, ItemColor::Red, true), (std::vector<int>{0, 1, 2, 3}))
        << "two colour bombs take every destroyable content but keys and 2x2 pieces";
}

TEST(BombPlansTest, BeamBearingAndBombColours) {
    // Degrees run clockwise from +y, and left is -90 rather than 270.
    EXPECT_FLOAT_EQ(Bearing(0, 0, 0, 1), 0);
    EXPECT_FLOAT_EQ(Bearing(0, 0, 1, 0), 90);
    EXPECT_FLOAT_EQ(Bearing(0, 0, -1, 0), -90);
    EXPECT_FLOAT_EQ(Bearing(0, 0, 0, -1), 180);

    struct Case {
        int in;
        int out;
        bool corrected;
    };
    // Values clamp to 0..5, so 99 becomes 5 and -7 becomes 0, while Unknown passes through
    // unchanged and unreported.
    const Case cases[] = {{0, 0, false}, {5, 5, false}, {6, 5, true}, {99, 5, true}, {-7, 0, true},
                          {static_cast<int>(ItemColor::Unknown), static_cast<int>(ItemColor::Unknown), false}};
    for (const Case& c : cases) {
        bool corrected = false;
        EXPECT_EQ(static_cast<int>(BombColor(static_cast<ItemColor>(c.in), &corrected)), c.out) << c.in;
        EXPECT_EQ(corrected, c.corrected) << c.in;
    }
}

} // namespace
