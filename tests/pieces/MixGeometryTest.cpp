/*
 * Checks the cell geometry behind the mixes by comparing text pictures. Draw turns rows of
 * characters into active cells, a centre and bounds, the function under test returns rings or
 * steps of cells, and Marks or SweepMarks paints them back as digits, so a failure shows the whole
 * shape. Rows are written from the top while y grows upward, so drawing and painting both flip the
 * row index and must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "src/pieces/MixGeometry.h"

using namespace Match3;
using namespace Match3::MixGeometry;

namespace {

// A board drawn as rows from the top: '.' an active cell, '#' a hole, 'o' the centre (active).
struct Drawn {
    std::vector<int2> cells;
    int2 centre;
    area bounds;
};
// Needs at least one row and rows of equal length, since the width is read from rows[0]. The
// bottom row becomes y = 0: an 'o' in the first of three rows lands at y = 2.
Drawn Draw(const std::vector<std::string>& rows) {
    Drawn d;
    const int h = static_cast<int>(rows.size());
    for (int x = 0; x < static_cast<int>(rows[0].size()); ++x)
        for (int y = 0; y < h; ++y) {
            const char c = rows[h - 1 - y][x];
            if (c == 'o') d.centre = int2(x, y);
            if (c != '#') d.cells.push_back(int2(x, y));
        }
    d.bounds = area(int2(0, 0), int2(static_cast<int>(rows[0].size()), h));
    return d;
}

// Each cell marked with the number of the ring that reaches it ('-' none).
std::vector<std::string> Marks(const Drawn& d, const std::vector<std::vector<int2>>& rings) {
    const int w = d.bounds.width(), h = d.bounds.height();
    std::vector<std::string> rows(h, std::string(w, '-'));
    // Index 0 is painted as '1', so pictures count rings from one; a single character a cell keeps
    // them readable up to nine rings.
    for (size_t i = 0; i < rings.size(); ++i)
        for (int2 c : rings[i]) rows[h - 1 - c.y][c.x] = static_cast<char>('0' + i + 1);
    return rows;
}

TEST(MixGeometryTest, SquareRingsReachOnlyActiveCellsRingByRing) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<std::string> rings;
    };
    // Distance here is the larger of |dx| and |dy|: in the first board the cell diagonal to the
    // corner is in ring 1, like the straight neighbours.
    const Case cases[] = {
        {"a corner of a small board", {"o..", "...", "..#"}, {"-12", "112", "22-"}},
        {"past the fourth ring nothing", {"o....."}, {"-1234-"}},
        {"holes are skipped, the rest keep their ring",
         {".....", ".#.#.", "..o..", ".#.#.", "....."},
         {"22222", "2-1-2", "21-12", "2-1-2", "22222"}},
    };
    for (const Case& c : cases) {
        const Drawn d = Draw(c.board);
        EXPECT_EQ(Marks(d, SquareRings(d.centre, d.cells, 4)), c.rings) << c.name;
    }
}

TEST(MixGeometryTest, FullScreenWavesStopAtTheFirstEmptyRing) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<std::string> waves;
    };
    const Case cases[] = {
        // Ring index (|dx| + |dy| + max) / 2: the diagonal neighbour is in ring 1, a knight's step in 2.
        {"rings of a full board", {".....", ".....", "..o..", ".....", "....."},
         {"32223", "21112", "21-12", "21112", "32223"}},
        // Ring 2 holds nothing, so the cells of ring 3 and 4 beyond the gap are never reached.
        {"a gap ends the waves", {"o.###.."}, {"-1-----"}},
        {"a lone centre sends no wave", {"o"}, {"-"}},
    };
    for (const Case& c : cases) {
        const Drawn d = Draw(c.board);
        EXPECT_EQ(Marks(d, FullScreenWaves(d.centre, d.cells)), c.waves) << c.name;
    }
}

// The cross sweep: the step at which each cell is hit ('*' for step 0), each cell hit once.
std::vector<std::string> SweepMarks(const std::vector<std::string>& board, const std::vector<Side>& sides,
                                    int offset, std::vector<int2>* order = nullptr) {
    const Drawn d = Draw(board);
    // The sweep gets the bounds and the active cells separately, so a hole inside the bounds can
    // be skipped without ending the beam.
    const std::set<int2> active(d.cells.begin(), d.cells.end());
    const auto steps =
        CrossSweep(d.centre, sides, offset, d.bounds, [&](int2 c) { return active.count(c) > 0; });
    const int w = d.bounds.width(), h = d.bounds.height();
    std::vector<std::string> rows(h, std::string(w, '-'));
    for (size_t i = 0; i < steps.size(); ++i)
        for (int2 c : steps[i].hits) {
            char& mark = rows[h - 1 - c.y][c.x];
            EXPECT_EQ(mark, '-') << "cell " << c.ToString() << " hit twice";
            mark = i == 0 ? '*' : static_cast<char>('0' + i);
            if (order) order->push_back(c);
        }
    return rows;
}

// Listed clockwise, against the counter-clockwise order expected of the sweep, so the order test
// can tell the two apart.
const std::vector<Side> kPlus{Side::Top, Side::Right, Side::Bottom, Side::Left};

TEST(MixGeometryTest, CrossSweepsToTheEdgeOfTheAreaOneCellAStep) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int offset;
        std::vector<std::string> hits;
    };
    // Offset 1 makes a beam 2 * 1 + 1 = 3 cells wide. Where beams overlap a cell keeps its
    // earliest step: the four straight neighbours fall in step 0, the diagonal ones in step 1.
    const Case cases[] = {
        {"two rockets: one row and one column", {".....", "..o..", ".....", "....."}, 0,
         {"--1--", "21*12", "--1--", "--2--"}},
        {"a rocket and a bomb: three rows and three columns", {".....", ".....", "..o..", ".....", "....."}, 1,
         {"-222-", "21*12", "2***2", "21*12", "-222-"}},
        {"at the edge nothing goes further out", {"..o", "..."}, 0, {"21*", "--1"}},
        {"holes are passed over, the beam goes on", {".#o.."}, 0, {"2-*12"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SweepMarks(c.board, kPlus, c.offset), c.hits) << c.name;
}

TEST(MixGeometryTest, CrossSweepWalksSidesFromTheRightCounterClockwise) {
    // Given top first, the sweep still starts with its right-hand beam at every step.
    std::vector<int2> order;
    SweepMarks({"...", ".o.", "..."}, kPlus, 0, &order);
    const std::vector<int2> expected{int2(1, 1), int2(2, 1), int2(1, 2), int2(0, 1), int2(1, 0)};
    EXPECT_EQ(order, expected);
}

TEST(MixGeometryTest, CrossSweepEndsForADiagonalAndForNoSides) {
    const auto diagonal = SweepMarks({"...", ".o.", "..."}, {Side::TopRight, Side::BottomLeft}, 0);
    EXPECT_EQ(diagonal, (std::vector<std::string>{"--1", "-*-", "1--"}));
    const Drawn d = Draw({"o"});
    // The predicate accepts everything, so the empty list of sides alone has to end the sweep; not
    // even the centre is hit.
    EXPECT_TRUE(CrossSweep(d.centre, {}, 1, d.bounds, [](int2) { return true; }).empty());
}

TEST(MixGeometryTest, BoundsOfTheActiveCells) {
    // Sizes count both end cells: x runs from 2 to 4, a width of 4 - 2 + 1 = 3, and y from 0 to 5,
    // a height of 6.
    EXPECT_EQ(Bounds({int2(2, 1), int2(4, 5), int2(3, 0)}), area(int2(2, 0), int2(3, 6)));
    EXPECT_EQ(Bounds({}), area(int2(0, 0)));
}

} // namespace
