#pragma once
#include <cstdint>

namespace Match3 {

// The three vertex indices of one triangle of a generated mesh; given at creation.
struct Triangle {
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;

    Triangle(int32_t a_, int32_t b_, int32_t c_) : a(a_), b(b_), c(c_) {}
    bool operator==(const Triangle&) const = default;
};

} // namespace Match3
