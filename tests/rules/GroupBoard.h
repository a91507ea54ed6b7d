#pragma once
#include <string>
#include <vector>

#include "src/rules/GroupMatcher.h"

// Text boards for the group rule, rows from the top:
//   r g b y   plain chips of that colour      R G B Y   the same carrying a chip modifier
//   u         a plain universal chip          c         a red chip under a cage (the cage shows)
//   i         a red chip in an inactive cell  M         a masked red chip
//   s         a red chip that is not plain    z         a red chip moved by another action
//   #         a block                         o / O     a common bomb / a bomb of the bonus
//   .         an empty active cell            (space)   no cell
namespace GroupBoard {

using Match3::ItemColor;
using Match3::Grouping::Board;
using Match3::Grouping::Cell;

struct Text {
    Board board;
    int width = 0;
    std::vector<std::string> rows;
    int At(int x, int y) const { return y * width + x; }
    std::string Name(int index) const {
        return "(" + std::to_string(index % width) + "," + std::to_string(index / width) + ")";
    }
};

inline ItemColor ColorOf(char c) {
    switch (c) {
    case 'r':
    case 'R':
        return ItemColor::Red;
    case 'g':
    case 'G':
        return ItemColor::Green;
    case 'b':
    case 'B':
        return ItemColor::Blue;
    case 'y':
    case 'Y':
        return ItemColor::Yellow;
    case 'u':
        return ItemColor::Universal;
    default:
        return ItemColor::Red;
    }
}

inline Text Read(const std::vector<std::string>& rows) {
    Text t;
    t.rows = rows;
    for (const auto& row : rows)
        t.width = std::max<int>(t.width, static_cast<int>(row.size()));
    const int height = static_cast<int>(rows.size());
    t.board.cells.resize(static_cast<size_t>(t.width * height));
    auto ch = [&](int x, int y) -> char {
        if (x < 0 || y < 0 || y >= height || x >= static_cast<int>(rows[y].size())) return ' ';
        return rows[y][x];
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < t.width; ++x) {
            const char c = ch(x, y);
            Cell& cell = t.board.cells[t.At(x, y)];
            if (c == ' ') continue;
            cell.active = c != 'i';
            if (cell.active) t.board.active.push_back(t.At(x, y));
            const std::string chips = "rgbyRGBYuciMszoO";
            cell.chip = chips.find(c) != std::string::npos;
            cell.plainChip = cell.chip && c != 's' && c != 'o' && c != 'O';
            cell.modifier = c == 'R' || c == 'G' || c == 'B' || c == 'Y';
            cell.busy = c == 'z';
            cell.mask = c == 'M';
            cell.block = c == '#';
            cell.bomb = c == 'o' || c == 'O';
            cell.commonBomb = c == 'o';
            if (cell.chip && c != 'c' && c != 'M' && !cell.bomb) cell.color = ColorOf(c);
            const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, -1, 0, 1};
            for (int s = 0; s < 4; ++s)
                cell.near[s] = ch(x + dx[s], y + dy[s]) == ' ' ? -1 : t.At(x + dx[s], y + dy[s]);
        }
    return t;
}

// Cells named as "(x,y)" and joined, in the given order.
inline std::string Names(const Text& t, const std::vector<int>& cells) {
    std::string out;
    for (int index : cells)
        out += (out.empty() ? "" : " ") + t.Name(index);
    return out;
}

} // namespace GroupBoard
