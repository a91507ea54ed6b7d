/*
 * A small value type whose arithmetic is constexpr, with conversions to and from 8-bit channels.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Linear RGBA colour with components in 0..1.
struct Color {
    // The default is opaque white, which leaves the other colour unchanged in operator*.
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#rrggbb" or "#rrggbbaa" (the leading '#' is optional).
    static std::optional<Color> FromHex(std::string_view hex);
    // t is not clamped: 0 gives x, 1 gives y, and 1.5 goes past y by half the distance.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    uint8_t R8() const { return ToByte(r); }
    uint8_t G8() const { return ToByte(g); }
    uint8_t B8() const { return ToByte(b); }
    uint8_t A8() const { return ToByte(a); }

private:
    // Clamps first, then adds 0.5 so the cast rounds to nearest: 0.5 gives 128, and 1 gives 255.5,
    // cut to 255. Values from FromBytes come back unchanged.
    static uint8_t ToByte(float v) { return static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f); }
};

} // namespace Engine
