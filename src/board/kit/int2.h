#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "src/board/kit/Side.h"

namespace Match3 {

// A cell coordinate of the board: x grows to the right, y upwards. A plain value, compared by x and
// y, usable as a key of ordered and hashed maps, printed and parsed as "(x, y)".
struct int2 {
    int32_t x = 0;
    int32_t y = 0;

    constexpr int2() = default;
    constexpr int2(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    static const int2 zero;
    static const int2 one;
    static const int2 right;
    static const int2 up;
    static const int2 left;
    static const int2 down;
    static const int2 upRight;
    static const int2 upLeft;
    static const int2 downRight;
    static const int2 downLeft;

    constexpr bool operator==(const int2&) const = default;
    // Row-major by x then y; only so the value can key an ordered map.
    constexpr auto operator<=>(const int2&) const = default;

    constexpr int2 operator+(int2 o) const { return {x + o.x, y + o.y}; }
    constexpr int2 operator-(int2 o) const { return {x - o.x, y - o.y}; }
    constexpr int2 operator*(int32_t f) const { return {x * f, y * f}; }
    friend constexpr int2 operator*(int32_t f, int2 v) { return v * f; }
    // One cell towards the side; `Null` (or any value outside the eight) stays put.
    int2 operator+(Side side) const;

    int FourSideDistanceTo(int2 destination) const;
    int EightSideDistanceTo(int2 destination) const;

    // "(3, 4)".
    std::string ToString() const;
    // The first "(x,y)" inside `raw` (blanks allowed after the comma only); FormatError when none.
    static int2 Parse(const std::string& raw);
    int2 GetClone() const { return *this; }
    size_t Hash() const;
};

inline constexpr int2 int2::zero{0, 0};
inline constexpr int2 int2::one{1, 1};
inline constexpr int2 int2::right{1, 0};
inline constexpr int2 int2::up{0, 1};
inline constexpr int2 int2::left{-1, 0};
inline constexpr int2 int2::down{0, -1};
inline constexpr int2 int2::upRight{1, 1};
inline constexpr int2 int2::upLeft{-1, 1};
inline constexpr int2 int2::downRight{1, -1};
inline constexpr int2 int2::downLeft{-1, -1};

} // namespace Match3

template <> struct std::hash<Match3::int2> {
    size_t operator()(const Match3::int2& v) const noexcept { return v.Hash(); }
};
