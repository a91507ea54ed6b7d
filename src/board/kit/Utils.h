#pragma once
#include <array>

#include "src/board/kit/Side.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// The kit's static helpers: direction arithmetic here; sequence, random, copy, display-tree and
// text operations are added beside it.
class Utils {
public:
    static constexpr std::array<Side, 8> allSides{Side::Right,      Side::TopRight, Side::Top,    Side::TopLeft,
                                                  Side::Left,       Side::BottomLeft, Side::Bottom, Side::BottomRight};
    static constexpr std::array<Side, 4> straightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
    static constexpr std::array<Side, 4> slantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft,
                                                      Side::BottomRight};
    static constexpr float sin45 = 0.7071f;

    // The side's unit offset; `Null` and values outside the eight give zero.
    static int2 ToInt2(Side side);
    static int X(Side side) { return ToInt2(side).x; }
    static int Y(Side side) { return ToInt2(side).y; }
    // Positive steps turn counter-clockwise by 45 degrees each; negative sums wrap.
    static Side RotateSide(Side side, int steps);
    static Side MirrorSide(Side side);
    static bool IsStraight(Side side);
    static Side Horizontal(Side side);
    static Side Vertical(Side side);
    static float ToAngle(Side side);
};

} // namespace Match3
