#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

// Compares a screenshot the game wrote with a checked-in picture under
// tests/fixtures/golden/startup, by colour only. LV_UPDATE_GOLDEN=1 copies the screenshot there
// instead (look at it before checking it in).
namespace Flow {

inline void ExpectGoldenFile(const std::filesystem::path& shot, const std::string& name) {
    const std::filesystem::path golden =
        std::filesystem::path(LV_SOURCE_DIR) / "tests/fixtures/golden/startup" / (name + ".png");
    ASSERT_TRUE(std::filesystem::exists(shot)) << "no screenshot " << shot;
    if (const char* update = std::getenv("LV_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(golden.parent_path());
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "golden picture written to " << golden;
    }
    auto actual = Engine::Texture::Load(shot.string());
    auto expected = Engine::Texture::Load(golden.string());
    ASSERT_NE(actual, nullptr) << shot;
    ASSERT_NE(expected, nullptr) << "missing " << golden;
    ASSERT_EQ(expected->Width(), actual->Width());
    ASSERT_EQ(expected->Height(), actual->Height());
    int differing = 0;
    for (int y = 0; y < actual->Height(); ++y)
        for (int x = 0; x < actual->Width(); ++x) {
            Engine::Color a = actual->GetPixel(x, y), b = expected->GetPixel(x, y);
            const float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
            differing += d > 12.0f / 255 ? 1 : 0;
        }
    // Room for the edge pixels of anti-aliased art and text.
    EXPECT_LT(differing, actual->Width() * actual->Height() / 500)
        << name << ": " << differing << " pixels differ";
}

} // namespace Flow
