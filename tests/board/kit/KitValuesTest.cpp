/*
 * Fixes the behaviour of the kit's small value types: grid positions, directions, rectangles,
 * integer ranges and unordered pairs. Positions and ranges can be parsed from text, and a text
 * that does not fit raises FormatError, whose wording is checked as well. Directions are tied to
 * positions through the offsets in the direction table, and rectangles are built from positions.
 * Nothing is shared between the cases, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "src/board/kit/FormatError.h"
#include "src/board/kit/IntRange.h"
#include "src/board/kit/Pair.h"
#include "src/board/kit/Utils.h"
#include "src/board/kit/area.h"
#include "src/board/kit/int2.h"

using namespace Match3;

namespace {

struct ParseCase {
    std::string raw;
    int2 expected;
};

TEST(Int2, ParseAcceptsTheTextForms) {
    // Parsing searches the text for the first bracketed pair that fits instead of requiring the
    // whole text to match. White space is accepted after the comma, and the last row holds both
    // ends of the 32-bit range.
    const std::vector<ParseCase> cases = {
        {"(3,4)", {3, 4}},
        {"(3, 4)", {3, 4}},
        {"(-1,   -2)", {-1, -2}},
        {"(0,\t7)", {0, 7}},
        {"slot at (5, 6) then (7, 8)", {5, 6}},  // the first bracketed pair
        {"(a,b) (1,2)", {1, 2}},                 // a bracket that does not match is skipped
        {"((2, 3))", {2, 3}},
        {"(2147483647, -2147483648)", {2147483647, -2147483648}},
    };
    for (const auto& c : cases) EXPECT_EQ(int2::Parse(c.raw), c.expected) << c.raw;
}

TEST(Int2, ParseRefusesTextsWithoutAPair) {
    // Near misses: white space before the comma, a missing bracket, a plus sign, another separator
    // and an absent number are all refused.
    for (std::string raw : {"3,4", "(3 ,4)", "(3,4", "", "(+3,4)", "(3;4)", "(,4)"}) {
        // Caught by hand instead of with EXPECT_THROW, so that the message, which quotes the whole
        // input, can be compared.
        try {
            int2::Parse(raw);
            ADD_FAILURE() << raw << " parsed";
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()), "Can't to parse \"" + raw +
                                                 "\" to int2 format. It must have next format: (int,int)");
        }
    }
}

TEST(Int2, ParseOfANumberBeyond32BitsIsAnIntegerFormatError) {
    // Each text has the right shape, but one number does not fit into 32 bits: 2147483648 is one
    // above the largest value.
    for (std::string raw : {"(2147483648,0)", "(0,-2147483649)", "(99999999999999999999,1)"}) {
        try {
            int2::Parse(raw);
            ADD_FAILURE() << raw << " parsed";
        } catch (const FormatError& e) {
            // The error type is the same as for a text without a pair, so only the wording tells
            // the two failures apart.
            EXPECT_EQ(std::string(e.what()).find("Can't to parse"), std::string::npos) << raw;
        }
    }
}

TEST(Int2, PrintsAndParsesBack) {
    for (int2 v : {int2(-1, 2), int2(0, 0), int2(12, -30)}) {
        // ToString puts a space after the comma, so the round trip relies on Parse accepting it
        // there.
        EXPECT_EQ(int2::Parse(v.ToString()), v);
    }
    EXPECT_EQ(int2(-1, 2).ToString(), "(-1, 2)");
    EXPECT_EQ(int2(3, 4).ToString(), "(3, 4)");
}

TEST(Int2, ArithmeticAndDistances) {
    EXPECT_EQ(int2(2, 3) + Side::Top, int2(2, 4));
    EXPECT_EQ(int2(2, 3) + Side::Null, int2(2, 3));
    // A value outside the enum moves nowhere, just like Null.
    EXPECT_EQ(int2(2, 3) + static_cast<Side>(9), int2(2, 3));
    EXPECT_EQ(int2(2, 3) + Side::BottomLeft, int2(1, 2));
    EXPECT_EQ(int2(2, 3) - int2(5, 1), int2(-3, 2));
    EXPECT_EQ(int2(2, -3) * 3, int2(6, -9));
    EXPECT_EQ(3 * int2(2, -3), int2(6, -9));
    // The four-side distance adds both axes, 3 + 2 = 5; the eight-side distance takes the larger
    // one, 3, since a diagonal step covers both.
    EXPECT_EQ(int2(1, 1).FourSideDistanceTo({4, -1}), 5);
    EXPECT_EQ(int2(1, 1).EightSideDistanceTo({4, -1}), 3);
}

TEST(Int2, ValueKeyOfHashedSets) {
    // The repeated (1, 2) is dropped while (2, 1) stays, so equality and hash go by value and the
    // order of the coordinates matters.
    std::unordered_set<int2> cells{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells.count(int2(2, 1)));
    // The copy is changed to show that the shared constant int2::one keeps its value.
    int2 copy = int2::one.GetClone();
    copy.x = 5;
    EXPECT_NE(copy, int2::one);
    EXPECT_EQ(int2::one, int2(1, 1));
}

struct SideCase {
    Side side;
    int steps;
    Side rotated;
};

TEST(SideOps, RotateWrapsBothWays) {
    // Sides are numbered 0 to 7 from Right in steps of 45 degrees, and rotation wraps modulo 8.
    // Top is 2, and 2 - 10 = -8 wraps to 0, Right; Bottom is 6, and 6 + 17 = 23 wraps to 7,
    // BottomRight. In C++ the % of a negative number is not positive, so negative steps need their
    // own rows.
    const std::vector<SideCase> cases = {
        {Side::Right, 2, Side::Top},          {Side::BottomRight, 1, Side::Right},
        {Side::Right, -1, Side::BottomRight}, {Side::Top, -10, Side::Right},
        {Side::Left, 8, Side::Left},          {Side::TopLeft, 0, Side::TopLeft},
        {Side::Bottom, 17, Side::BottomRight},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::RotateSide(c.side, c.steps), c.rotated) << int(c.side) << " by " << c.steps;
}

TEST(SideOps, DirectionTable) {
    struct Row {
        Side side;
        int2 offset;
        Side mirror;
        bool straight;
        Side horizontal;
        Side vertical;
        float angle;
    };
    // The rows follow the numbering of the sides: the angle is 45 times the number, and the mirror
    // lies four places on. Horizontal and Vertical keep one axis of the offset and give Null where
    // that axis is 0.
    const std::vector<Row> rows = {
        {Side::Right, {1, 0}, Side::Left, true, Side::Right, Side::Null, 0},
        {Side::TopRight, {1, 1}, Side::BottomLeft, false, Side::Right, Side::Top, 45},
        {Side::Top, {0, 1}, Side::Bottom, true, Side::Null, Side::Top, 90},
        {Side::TopLeft, {-1, 1}, Side::BottomRight, false, Side::Left, Side::Top, 135},
        {Side::Left, {-1, 0}, Side::Right, true, Side::Left, Side::Null, 180},
        {Side::BottomLeft, {-1, -1}, Side::TopRight, false, Side::Left, Side::Bottom, 225},
        {Side::Bottom, {0, -1}, Side::Top, true, Side::Null, Side::Bottom, 270},
        {Side::BottomRight, {1, -1}, Side::TopLeft, false, Side::Right, Side::Bottom, 315},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Utils::ToInt2(r.side), r.offset) << int(r.side);
        EXPECT_EQ(Utils::X(r.side), r.offset.x);
        EXPECT_EQ(Utils::Y(r.side), r.offset.y);
        EXPECT_EQ(Utils::MirrorSide(r.side), r.mirror) << int(r.side);
        EXPECT_EQ(Utils::IsStraight(r.side), r.straight) << int(r.side);
        EXPECT_EQ(Utils::Horizontal(r.side), r.horizontal) << int(r.side);
        EXPECT_EQ(Utils::Vertical(r.side), r.vertical) << int(r.side);
        EXPECT_FLOAT_EQ(Utils::ToAngle(r.side), r.angle);
    }
    EXPECT_EQ(Utils::ToInt2(Side::Null), int2::zero);
    EXPECT_FALSE(Utils::IsStraight(Side::Null));
    EXPECT_EQ(Utils::Horizontal(Side::Null), Side::Null);
    EXPECT_EQ(Utils::Vertical(Side::Null), Side::Null);
    // Null shares angle 0 with Right, so the angle alone can't tell them apart.
    EXPECT_FLOAT_EQ(Utils::ToAngle(Side::Null), 0.f);
    // The list must stay in numeric order, so that a side's number is also its index here.
    for (size_t i = 0; i < Utils::allSides.size(); ++i) EXPECT_EQ(int(Utils::allSides[i]), int(i));
}

TEST(Area, EdgesAndPoints) {
    area board(int2(0, 0), int2(9, 9));
    // Edges are inclusive: 0 + 9 - 1 = 8, so column 9 is already outside.
    EXPECT_EQ(board.right(), 8);
    EXPECT_EQ(board.up(), 8);
    EXPECT_TRUE(board.IsItInclude(int2(8, 8)));
    EXPECT_FALSE(board.IsItInclude(int2(9, 0)));
    EXPECT_FALSE(board.IsItInclude(int2(0, -1)));
    auto points = board.GetPoints();
    ASSERT_EQ(points.size(), 81u);
    EXPECT_EQ(points[0], int2(0, 0));
    // Points run up a column before moving to the next, so on this board cell (x, y) has index x *
    // 9 + y and index 9 is (1, 0).
    EXPECT_EQ(points[1], int2(0, 1));
    EXPECT_EQ(points[9], int2(1, 0));
    EXPECT_EQ(points.back(), int2(8, 8));
    // Without a given size an area covers one cell, while a size of 0 on either axis, as below,
    // leaves no points.
    EXPECT_EQ(area().size, int2(1, 1));
    EXPECT_EQ(area(int2(3, 4)).GetPoints(), std::vector<int2>{int2(3, 4)});
    EXPECT_TRUE(area(int2(0, 0), int2(0, 3)).GetPoints().empty());
    EXPECT_EQ(board.ToString(), "position:(0, 0) size:(9, 9)");
}

TEST(Area, InclusionAndIntersection) {
    struct Case {
        area a, b;
        bool includes, intersects;
    };
    const area big(int2(0, 0), int2(4, 4));
    // The last area covers rows -3 to 0 and shares only the cell (2, 0) with the big one, which is
    // enough to intersect but not to be included.
    const std::vector<Case> cases = {
        {big, area(int2(1, 1), int2(2, 2)), true, true},
        {big, area(int2(3, 3), int2(2, 2)), false, true},   // touching at one cell
        {big, area(int2(4, 0), int2(2, 4)), false, false},  // side by side, no shared cell
        {big, area(int2(0, 0), int2(4, 4)), true, true},
        {big, area(int2(-1, 0), int2(1, 1)), false, false},
        {big, area(int2(2, -3), int2(1, 4)), false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.IsItInclude(c.b), c.includes) << c.b.ToString();
        EXPECT_EQ(c.a.IsItIntersect(c.b), c.intersects) << c.b.ToString();
        // Intersection must not depend on which area asks, so it is checked both ways; inclusion
        // has a direction and is checked once.
        EXPECT_EQ(c.b.IsItIntersect(c.a), c.intersects) << c.b.ToString();
    }
    EXPECT_EQ(area(int2(1, 2), int2(3, 4)), area(int2(1, 2), int2(3, 4)));
    EXPECT_NE(area(int2(1, 2), int2(3, 4)), area(int2(1, 2), int2(4, 3)));
}

TEST(IntRangeTest, ReversedRange) {
    // The given order is kept for printing, while Min, Max and the iteration sort the two ends.
    IntRange r(5, 2);
    EXPECT_EQ(r.Min(), 2);
    EXPECT_EQ(r.Max(), 5);
    // Both ends belong to the range, so the count is 5 - 2 + 1 = 4, one more than the interval.
    EXPECT_EQ(r.count(), 4);
    EXPECT_EQ(r.interval(), 3);
    std::vector<int> seen(r.begin(), r.end());
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(r.ToString(), "(5,2)");
    EXPECT_TRUE(r.IsInRange(2));
    EXPECT_FALSE(r.IsInRange(6));
    EXPECT_EQ(IntRange(7).count(), 1);
}

TEST(IntRangeTest, LerpClampsAndRoundsHalvesToEven) {
    struct Case {
        IntRange r;
        float t;
        int expected;
    };
    // The factor is clamped to 0 to 1, and halves go to the even neighbour: 2.5 becomes 2, 3.5
    // becomes 4 and -1.5 becomes -2. A reversed range starts from its first number, not from Min:
    // from 10 towards 0 at 0.25 is 7.5, rounded to 8.
    const std::vector<Case> cases = {
        {{0, 10}, 0.5f, 5}, {{0, 5}, 0.5f, 2},  {{0, 7}, 0.5f, 4},  {{0, 10}, -1.f, 0},
        {{0, 10}, 2.f, 10}, {{10, 0}, 0.25f, 8}, {{1, 2}, 0.5f, 2}, {{-3, 0}, 0.5f, -2},
    };
    for (const auto& c : cases) EXPECT_EQ(c.r.Lerp(c.t), c.expected) << c.r.ToString() << " at " << c.t;
}

TEST(IntRangeTest, ParseTakesUnsignedPairsOnly) {
    EXPECT_EQ(IntRange::Parse("(3,9)"), IntRange(3, 9));
    EXPECT_EQ(IntRange::Parse("range (5,2) and (1,1)"), IntRange(5, 2));
    // Unlike int2::Parse, this form accepts neither a space after the comma nor a minus sign.
    for (std::string raw : {"(3, 9)", "(-3,9)", "3,9", ""}) {
        try {
            IntRange::Parse(raw);
            ADD_FAILURE() << raw << " parsed";
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()), "Can't to parse \"" + raw +
                                                 "\" to IntRange format. It must have next format: (int,int)");
        }
    }
}

TEST(PairTest, OrderDoesNotMatter) {
    Pair<std::string> ab("GrayBomb", "HorVGrayBomb");
    Pair<std::string> ba("HorVGrayBomb", "GrayBomb");
    EXPECT_TRUE(ab.Equals(ba));
    EXPECT_EQ(ab, ba);
    // Pairs that compare equal must hash alike, or an unordered set could keep both orders as
    // separate entries.
    EXPECT_EQ(ab.Hash(), ba.Hash());
    // Both members have to match: sharing one name is not enough.
    EXPECT_FALSE(ab == Pair<std::string>("GrayBomb", "GrayBomb"));
    std::unordered_set<Pair<std::string>> mixes{ab, ba};
    EXPECT_EQ(mixes.size(), 1u);
}

} // namespace
