#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "support/GoldenCompare.h"

// Compares a screenshot the game wrote with a checked-in picture under
// tests/fixtures/golden/startup, by colour only. LV_UPDATE_GOLDEN=1 copies the screenshot there
// instead (look at it before checking it in).
namespace Flow {

inline void ExpectGoldenFile(const std::filesystem::path& shot, const std::string& name) {
    const std::filesystem::path golden =
        std::filesystem::path(LV_SOURCE_DIR) / "tests/fixtures/golden/startup" / (name + ".png");
    ASSERT_TRUE(std::filesystem::exists(shot)) << "no screenshot " << shot;
    if (TestSupport::UpdatingGoldens()) {
        std::filesystem::create_directories(golden.parent_path());
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "golden picture written to " << golden;
    }
    auto actual = Engine::Texture::Load(shot.string());
    auto expected = Engine::Texture::Load(golden.string());
    ASSERT_NE(actual, nullptr) << shot;
    ASSERT_NE(expected, nullptr) << "missing " << golden;
    TestSupport::ExpectSameColours(*actual, *expected, name);
}

} // namespace Flow
