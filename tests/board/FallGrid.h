/*
 * Turns rows of text into a small board the falling functions can run on, and turns that board
 * back into text for comparison. The constructor fills the cell map, the locks and the links of
 * covered cells. Settle, or a direct LetChipFall call, then works through the FallBoard overrides,
 * and Text prints the result. Positions count y up from the bottom while the strings run from the
 * top, so reading and printing both flip the row index.
 */
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/board/FallingRules.h"
#include "src/board/SlotLocks.h"

// A small board as text for the falling tables, rows from the top. ' ' a hole, '.' an empty cell,
// a lower-case letter a chip, '#' a block, '%' a block over a chip, '@' a chip in a cage, 'X' a
// locked empty cell, '*' a chip in a cell without gravity, 'Q' the anchor of a 2x2 chip (top-left)
// and 'q' the three cells it covers.
namespace FallTest {

using Match3::int2;
using Match3::Side;

// The defaults make a plain empty cell that lets chips fall straight down. colonizer is set just
// in the three cells a 2x2 chip covers and holds the anchor's position; their own chip stays 0.
struct Cell {
    char chip = 0;
    bool big = false;
    bool block = false;
    bool cage = false;
    bool gravity = true;
    std::optional<int2> colonizer;
    std::vector<Side> sides{Side::Bottom};
};

class FallGrid : public Match3::FallBoard {
public:
    // Row r lands at y = height - 1 - r, so with six rows the first string is y 5. The width comes
    // from the first row, and an empty list gives a 0 by 0 board.
    explicit FallGrid(const std::vector<std::string>& rows) {
        height = static_cast<int>(rows.size());
        width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
        for (int r = 0; r < height; ++r)
            for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
                const char c = rows[r][x];
                const int2 p(x, height - 1 - r);
                // A hole gets no map entry at all, and that absence is what Exists tests.
                if (c == ' ') continue;
                Cell& cell = cells[p];
                // 'q' only creates its cell here; the link to the anchor follows in the second
                // pass.
                if (c >= 'a' && c <= 'z' && c != 'q') cell.chip = c;
                if (c == '#') cell.block = true;
                if (c == '%') cell.block = true, cell.chip = 'o';
                if (c == '@') cell.cage = true, cell.chip = 'o';
                if (c == 'X') locks.Occupy(p);
                if (c == '*') cell.gravity = false, cell.chip = 'o';
                if (c == 'Q') cell.chip = 'Q', cell.big = true;
            }
        // The links are made once all rows are read, because two of the covered cells lie in the
        // row below the anchor.
        for (auto& [p, cell] : cells)
            if (cell.big)
                for (int2 d : {int2(1, 0), int2(0, -1), int2(1, -1)}) cells[p + d].colonizer = p;
    }

    // Level area: the whole grid.
    Match3::area Area() const { return Match3::area(int2(0, 0), int2(width, height)); }

    // A cell that is not covered, or a hole, answers with its own position.
    int2 Anchor(int2 p) const {
        auto it = cells.find(p);
        return it != cells.end() && it->second.colonizer ? *it->second.colonizer : p;
    }
    // Looking up through Anchor makes a covered cell answer for the whole 2x2 chip: with rows "Qq"
    // and "qq", asking at (1, 0) returns the cell at (0, 1). A hole gives null.
    const Cell* At(int2 p) const {
        auto it = cells.find(Anchor(p));
        return it == cells.end() ? nullptr : &it->second;
    }

    bool Exists(int2 p) const override { return cells.count(p) != 0; }
    // Reads the cell's own flag, not the anchor's, and at() throws for a hole, so callers check
    // Exists first.
    bool Gravity(int2 p) const override { return cells.at(p).gravity; }
    bool HasChip(int2 p) const override { return At(p) && At(p)->chip; }
    bool HasBlock(int2 p) const override { return At(p) && At(p)->block; }
    bool HasCage(int2 p) const override { return At(p) && At(p)->cage; }
    bool IsBig(int2 p) const override { return At(p) && At(p)->big; }
    bool IsOccupied(int2 p) const override { return locks.IsOccupied(p); }
    // Gives one entry per direction in the order of sides, with an empty one where no landing
    // exists.
    std::vector<std::optional<int2>> Landings(int2 p) const override {
        std::vector<std::optional<int2>> out;
        for (Side side : cells.at(p).sides)
            out.push_back(Match3::FindLanding([this](int2 q) { return Exists(q); }, p, side, Area()));
        return out;
    }
    // Carries only the chip letter; block, cage, gravity and locks belong to the cell and stay.
    // The two positions must differ, or the second line would wipe the chip.
    void MoveChip(int2 from, int2 to) override {
        cells[to].chip = cells[from].chip;
        cells[from].chip = 0;
        moves.push_back({from, to});
    }
    void MoveBig(int2 from, int2 to) override {
        // The old links go first because the two footprints overlap. Falling from (0, 3) to (0,
        // 2), the cell (1, 2) is covered before and after, and a later reset would cut its new
        // link.
        for (int2 d : {int2(1, 0), int2(0, -1), int2(1, -1)}) cells[from + d].colonizer.reset();
        cells[to].chip = 'Q', cells[to].big = true;
        cells[from].chip = 0, cells[from].big = false;
        for (int2 d : {int2(0, -1), int2(1, -1), int2(1, 0)}) cells[to + d].colonizer = to;
        moves.push_back({from, to});
    }

    // Lets every chip fall, lowest rows first, until nothing moves.
    void Settle(const std::function<int(int)>& pick = [](int) { return 0; }) {
        // Ends after a full sweep without a move, so the sides of the cells must not send a chip
        // round in a cycle.
        for (bool any = true; any;) {
            any = false;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const int2 p(x, y);
                    auto it = cells.find(p);
                    // Covered cells are skipped, so a 2x2 chip is let fall through its anchor
                    // alone.
                    if (it == cells.end() || !it->second.chip || it->second.colonizer) continue;
                    any |= Match3::LetChipFall(*this, p, pick).moved;
                }
        }
    }

    std::vector<std::string> Text() const {
        std::vector<std::string> rows;
        for (int y = height - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                auto it = cells.find(int2(x, y));
                if (it == cells.end()) row += ' ';
                else row += Char(int2(x, y), it->second);
            }
            rows.push_back(row);
        }
        return rows;
    }

    // A missing key means a hole, so lookups use find, count or at; operator[] would create the
    // cell.
    std::map<int2, Cell, Match3::CellOrder> cells;
    Match3::SlotLocks locks;
    // Log of the moves in order, as from and to; a 2x2 move adds one entry, given by its anchor.
    std::vector<std::pair<int2, int2>> moves;
    int width = 0, height = 0;

private:
    // The order of the tests decides which mark wins. A covered cell comes first, block, cage and
    // missing gravity come before the chip's letter, and a lock shows only on a cell with nothing
    // else to print.
    char Char(int2 p, const Cell& c) const {
        if (c.colonizer) return 'q';
        if (c.big) return 'Q';
        if (c.block) return c.chip ? '%' : '#';
        if (c.cage) return '@';
        if (!c.gravity) return '*';
        if (c.chip) return c.chip;
        return locks.IsOccupied(p) ? 'X' : '.';
    }
};

} // namespace FallTest
