#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/Texture.h"

// Golden pictures compare colour only: a pixel differs when one of its channels is off by more than
// 12/255, and fewer than one pixel in 500 may differ (the edge pixels of anti-aliased art and text).
// LV_UPDATE_GOLDEN=1 makes the tests write their pictures instead (look at them before checking in).
namespace TestSupport {

inline bool UpdatingGoldens() {
    const char* update = std::getenv("LV_UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

inline int DifferingPixels(const Engine::Texture& actual, const Engine::Texture& expected) {
    int differing = 0;
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x) {
            Engine::Color a = actual.GetPixel(x, y), b = expected.GetPixel(x, y);
            const float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
            differing += d > 12.0f / 255 ? 1 : 0;
        }
    return differing;
}

inline void ExpectSameColours(const Engine::Texture& actual, const Engine::Texture& expected,
                              const std::string& name) {
    ASSERT_EQ(expected.Width(), actual.Width()) << name;
    ASSERT_EQ(expected.Height(), actual.Height()) << name;
    const int differing = DifferingPixels(actual, expected);
    EXPECT_LT(differing, actual.Width() * actual.Height() / 500)
        << name << ": " << differing << " pixels differ";
}

} // namespace TestSupport
