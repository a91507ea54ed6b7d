/*
 * Checks how a set of board cells becomes background tiles, without creating scene objects.
 * CornerCode gives a grid corner a number from the cells that touch it, and LayoutCellTiles uses
 * such numbers as skins for the corner pieces that follow the full cell tiles. Positions outside
 * the grid are reported back and get no tile.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "src/board/display/CellLayout.h"

using Match3::int2;
using Match3::Display::CellGrid;
using Match3::Display::CornerCode;

namespace {

// Corner codes of a few board shapes, as a picture: the cells are listed, the codes of the
// named corners checked.
struct CornerCase {
    // Also becomes the suffix of the generated test's name, so it must be unique and made of
    // letters, digits and underscores.
    const char* name;
    int width, height;
    std::vector<int2> cells;
    // Corners run from 0 to width and 0 to height inclusive, one more than the cells in each
    // direction.
    std::map<int2, int> corners;
};

class CornerCodes : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornerCodes, FollowTheCellsAroundEachCorner) {
    const CornerCase& c = GetParam();
    const CellGrid grid(c.width, c.height, c.cells);
    for (const auto& [corner, code] : c.corners)
        EXPECT_EQ(CornerCode(grid, corner.x, corner.y), code) << c.name << " corner " << corner.ToString();
}

// A code adds up the cells around the corner: 1 upper left, 2 upper right, 4 lower right, 8 lower
// left. For "l_inner" the corner (1,1) has cells lower left, lower right and upper left, so 8 + 4
// + 1 = 13.
INSTANTIATE_TEST_SUITE_P(
    CellBackground, CornerCodes,
    ::testing::Values(
        CornerCase{"single", 1, 1, {{0, 0}}, {{{0, 0}, 2}, {{1, 0}, 1}, {{1, 1}, 8}, {{0, 1}, 4}}},
        CornerCase{"pair",
                   2,
                   1,
                   {{0, 0}, {1, 0}},
                   {{{0, 0}, 2}, {{1, 0}, 3}, {{2, 0}, 1}, {{0, 1}, 4}, {{1, 1}, 12}, {{2, 1}, 8}}},
        // An L: (0,0), (1,0), (0,1); the inner corner (1,1) sees three cells.
        CornerCase{"l_inner", 2, 2, {{0, 0}, {1, 0}, {0, 1}}, {{{1, 1}, 13}, {{1, 2}, 8}, {{2, 1}, 8}}},
        CornerCase{"l_other_inner", 2, 2, {{1, 0}, {0, 1}, {1, 1}}, {{{1, 1}, 7}}},
        CornerCase{"diagonal", 2, 2, {{0, 0}, {1, 1}}, {{{1, 1}, 10}}},
        CornerCase{"other_diagonal", 2, 2, {{1, 0}, {0, 1}}, {{{1, 1}, 5}}},
        CornerCase{"inside", 3, 3, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{{1, 1}, 15}, {{3, 3}, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellTiles, OneFullTilePerCellThenTheCornerPiecesColumnByColumn) {
    const auto tiles = Match3::Display::LayoutCellTiles(1, 1, {{0, 0}});
    std::vector<std::string> names, skins;
    for (const auto& t : tiles) {
        names.push_back(t.name);
        skins.push_back(t.skin);
    }
    // The corners go up the column x = 0 before x = 1, giving codes 2, 4, 1, 8.
    EXPECT_EQ(names, (std::vector<std::string>{"cell_0_0", "cell_mask_2", "cell_mask_4", "cell_mask_1",
                                               "cell_mask_8"}));
    EXPECT_EQ(skins, (std::vector<std::string>{"15", "2", "4", "1", "8"}));
    EXPECT_FLOAT_EQ(tiles[0].scale, 0.66f);
    EXPECT_FLOAT_EQ(tiles[1].scale, 0.65f);
    EXPECT_EQ(tiles[3].cell, (int2{1, 0}));
}

TEST(CellTiles, PositionsOutsideTheGridAreRefusedNotWrittenPast) {
    std::vector<int2> refused;
    const auto tiles = Match3::Display::LayoutCellTiles(2, 2, {{0, 0}, {-1, 0}, {0, 7}, {3, 3}}, &refused);
    EXPECT_EQ(refused, (std::vector<int2>{{-1, 0}, {0, 7}, {3, 3}}));
    EXPECT_EQ(tiles.front().name, "cell_0_0");
    // One tile for the accepted cell and four for its corners; the other five corners of the 2x2
    // grid touch no cell and get none.
    EXPECT_EQ(tiles.size(), 1u + 4u);
}

} // namespace
