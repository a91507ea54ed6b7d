#pragma once
#include <cstdint>

namespace Match3 {

// The eight directions of the board, counter-clockwise from the right; `Null` is no direction.
enum class Side : int32_t {
    Null = -1,
    Right = 0,
    TopRight = 1,
    Top = 2,
    TopLeft = 3,
    Left = 4,
    BottomLeft = 5,
    Bottom = 6,
    BottomRight = 7,
};

} // namespace Match3
