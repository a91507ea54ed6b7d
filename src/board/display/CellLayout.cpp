/*
 * Turns a list of board cells into background tiles. The cells are first marked in a flag grid,
 * then every listed cell inside it yields a full tile, and every grid corner with a partly filled
 * surrounding yields a corner piece chosen by a four-bit code.
 */
#include "src/board/display/CellLayout.h"

namespace Match3::Display {

// A width of 3 gives four columns, so x = 3 is still accepted and x = 4 is refused. A negative
// size gives no columns or rows, and every cell is refused.
CellGrid::CellGrid(int width, int height, const std::vector<int2>& cells, std::vector<int2>* refused)
    : m_columns(width >= 0 ? width + 1 : 0), m_rows(height >= 0 ? height + 1 : 0) {
    m_cells.assign(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows), 0);
    for (const int2& c : cells) {
        if (c.x < 0 || c.y < 0 || c.x >= m_columns || c.y >= m_rows) {
            if (refused) refused->push_back(c);
            continue;
        }
        m_cells[static_cast<size_t>(c.y) * static_cast<size_t>(m_columns) + static_cast<size_t>(c.x)] = 1;
    }
}

bool CellGrid::Has(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_columns || y >= m_rows) return false;
    return m_cells[static_cast<size_t>(y) * static_cast<size_t>(m_columns) + static_cast<size_t>(x)] != 0;
}

int CornerCode(const CellGrid& grid, int i, int j) {
    // A lone cell (0,0) gives code 2 at corner (0,0), 1 at (1,0), 4 at (0,1) and 8 at (1,1).
    return (grid.Has(i - 1, j) ? 1 : 0) | (grid.Has(i, j) ? 2 : 0) | (grid.Has(i, j - 1) ? 4 : 0) |
           (grid.Has(i - 1, j - 1) ? 8 : 0);
}

std::vector<CellTile> LayoutCellTiles(int width, int height, const std::vector<int2>& cells,
                                      std::vector<int2>* refused) {
    const CellGrid grid(width, height, cells, refused);
    std::vector<CellTile> tiles;
    for (const int2& c : cells) {
        // Refused cells get no tile, but a cell listed twice gets two.
        if (!grid.Has(c.x, c.y)) continue;
        tiles.push_back({"cell_" + std::to_string(c.x) + "_" + std::to_string(c.y), "15", false, c, 0.66f});
    }
    // Both bounds are inclusive because a board of n cells has n + 1 corner lines.
    for (int i = 0; i <= width; ++i) {
        for (int j = 0; j <= height; ++j) {
            const int code = CornerCode(grid, i, j);
            if (code < 1 || code > 14) continue;
            tiles.push_back({"cell_mask_" + std::to_string(code), std::to_string(code), true, {i, j}, 0.65f});
        }
    }
    return tiles;
}

} // namespace Match3::Display
