#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/board/kit/int2.h"

namespace Match3::Display {

// Which cells of a board are drawn: (width + 1) × (height + 1) flags, so corners on the far edges
// can look one cell beyond the board.
class CellGrid {
public:
    CellGrid() = default;
    // Positions outside the grid are left out (they are named in `refused`).
    CellGrid(int width, int height, const std::vector<int2>& cells, std::vector<int2>* refused = nullptr);

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    // False outside the grid, negative indices included.
    bool Has(int x, int y) const;

private:
    int m_columns = 0;
    int m_rows = 0;
    std::vector<uint8_t> m_cells;
};

// The corner piece at grid corner (i, j), the lower-left corner of cell (i, j): 1 for the cell at the
// upper left, 2 upper right, 4 lower right, 8 lower left. 0 has no cell around, 15 is inside.
int CornerCode(const CellGrid& grid, int i, int j);

// One tile of the background: a full cell ("15") under a slot, or a corner piece.
struct CellTile {
    std::string name;
    std::string skin;
    bool corner = false;
    // The cell, or for a corner the cell whose lower-left corner it is.
    int2 cell;
    float scale = 0.66f;
};

// The tiles of a background in build order: every cell in list order, then the corners column by
// column with codes 1 to 14.
std::vector<CellTile> LayoutCellTiles(int width, int height, const std::vector<int2>& cells,
                                      std::vector<int2>* refused = nullptr);

} // namespace Match3::Display
