#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "src/board/kit/int2.h"

namespace Match3 {

// A rectangle of cells: the lower-left cell and the size in cells; the edges are inclusive.
struct area {
    int2 position;
    int2 size{1, 1};

    area() = default;
    explicit area(int2 position_) : position(position_) {}
    area(int2 position_, int2 size_) : position(position_), size(size_) {}

    int left() const { return position.x; }
    int down() const { return position.y; }
    int right() const { return position.x + size.x - 1; }
    int up() const { return position.y + size.y - 1; }
    int width() const { return size.x; }
    int height() const { return size.y; }

    bool IsItInclude(int2 point) const;
    bool IsItInclude(const area& subarea) const;
    bool IsItIntersect(const area& subarea) const;

    bool operator==(const area&) const = default;
    size_t Hash() const { return position.Hash() + size.Hash(); }
    // "position:(0, 0) size:(9, 9)".
    std::string ToString() const;
    area GetClone() const { return *this; }
    // Every cell, x ascending outside and y ascending inside.
    std::vector<int2> GetPoints() const;
};

} // namespace Match3

template <> struct std::hash<Match3::area> {
    size_t operator()(const Match3::area& a) const noexcept { return a.Hash(); }
};
