/*
 * Checks how cells of unknown colour get a colour and how a mask rewrites colours. Each baking
 * test builds a cell list by hand, hands it to BakeUnknownColors, which changes it in place, and
 * reads the colours back. The choice goes in as two callbacks, one wrapped in TapRuleGeneration
 * and one plain, and a deterministic picker for both makes the outcome exact.
 */
#include <gtest/gtest.h>

#include "src/rules/ColorBaking.h"

namespace {

using namespace Match3::Baking;

Color First(const ColorList& list) {
    return list.front();
}

// A row of cells along x at y = 0: element id and colour each.
std::vector<Cell> Row(std::initializer_list<std::pair<int, Color>> cells) {
    std::vector<Cell> row;
    int x = 0;
    for (auto [id, color] : cells)
        row.push_back({x++, 0, true, id, color});
    return row;
}

TEST(ColorBaking, UnknownCellsAvoidTheirSameElementNeighbours) {
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        ColorList colors;
        ColorList expected;
    };
    const Case cases[] = {
        {"between red and blue chips only green is left",
         Row({{21, 0}, {21, kUnknown}, {21, 2}}),
         {0, 1, 2},
         {0, 1, 2}},
        {"a red block next to the chip does not count", Row({{5, 0}, {21, kUnknown}}), {0, 1}, {0, 0}},
        {"no allowed colour left falls back to a pick",
         Row({{21, 0}, {21, kUnknown}, {21, 1}}),
         {0, 1},
         {0, 0, 1}},
        {"a universal neighbour pairs with every colour",
         Row({{21, kUniversal}, {21, kUnknown}}),
         {3, 4},
         {kUniversal, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are const and baking writes into its argument, so it works on a copy.
        std::vector<Cell> cells = c.cells;
        BakeUnknownColors(cells, c.colors, TapRuleGeneration(First), First);
        ColorList got;
        // Known colours are collected too, so a repainted neighbour also fails the case. In the
        // first case 0 and 2 are taken on either side, which leaves 1 out of {0, 1, 2}.
        for (const Cell& cell : cells)
            got.push_back(cell.color);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(ColorBaking, EveryUnknownCellOfABoardGetsAnAllowedColour) {
    std::vector<Cell> cells;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            cells.push_back({x, y, true, 21, kUnknown});
    cells.push_back({9, 9, false, 0, kUnknown}); // no current content: left alone
    int picks = 0;
    // The counter is captured by reference, so copies of this picker share one sequence. The
    // modulo needs a list that is not empty.
    auto cycling = [&picks](const ColorList& list) { return list[picks++ % list.size()]; };
    BakeUnknownColors(cells, {0, 1, 2, 3}, TapRuleGeneration(cycling), cycling);
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
        EXPECT_GE(cells[i].color, 0);
        EXPECT_LE(cells[i].color, 3);
    }
    EXPECT_EQ(cells.back().color, kUnknown);
}

TEST(ColorBaking, DiagonalNeighboursDoNotNarrowTheChoice) {
    // A red chip diagonal to the unknown one: red stays allowed.
    std::vector<Cell> cells{{0, 0, true, 21, 0}, {1, 1, true, 21, kUnknown}};
    ColorList asked;
    auto record = [&asked](const ColorList& list) {
        asked = list;
        return list.front();
    };
    BakeUnknownColors(cells, {0, 2}, TapRuleGeneration(record), record);
    // With a single unknown cell, the last recorded list is the one for that cell. Had the
    // diagonal red counted, the list would be {2} and the cell would get 2.
    EXPECT_EQ(asked, (ColorList{0, 2}));
    EXPECT_EQ(cells[1].color, 0);
}

TEST(ColorBaking, MaskRepaintsPhysicalColours) {
    // colorCount 4: the identity over red..yellow; a purple chip from the file becomes red.
    const std::map<Color, Color> mask{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    const std::pair<Color, Color> cases[] = {
        {0, 0}, {3, 3}, {4, 0}, {5, 0}, {kUnknown, kUnknown}, {kUniversal, kUniversal}};
    for (auto [in, out] : cases)
        EXPECT_EQ(Masked(mask, in), out) << in;
}

} // namespace
