#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "boot/GameProcess.h"
#include "engine/render/Texture.h"
#include "support/GoldenCompare.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kExport = fs::path(LV_SOURCE_DIR) / "content/bundles/Match3Submodule/Export";
const fs::path kGolden = fs::path(LV_SOURCE_DIR) / "tests/fixtures/golden/levels";

// The templates a level file names (its pieces and its goals) that the content does not hold yet.
std::set<std::string> AbsentTemplates(int level) {
    const std::string text =
        Flow::ReadFile(kExport / "levels/Release" / ("LevelItem_" + std::to_string(level) + ".json"));
    std::set<std::string> absent;
    const std::regex piece("\"name\" :\"([A-Za-z0-9_]+)\",\"elementId\"");
    for (std::sregex_iterator it(text.begin(), text.end(), piece), end; it != end; ++it)
        if (!fs::exists(kExport / "Match/LevelPrefabs/Feature" / ((*it)[1].str() + ".json")))
            absent.insert((*it)[1].str());
    const std::regex goal("\"prefabName\" :\"([A-Za-z0-9_]+)\"");
    for (std::sregex_iterator it(text.begin(), text.end(), goal), end; it != end; ++it)
        if (!fs::exists(kExport / "Match/LevelPrefabs/Goal" / ((*it)[1].str() + ".json")))
            absent.insert((*it)[1].str());
    return absent;
}

// Levels with board pieces started headless with seed 1: the board as set up, before any tap, is the
// checked-in picture (colours only; LV_UPDATE_GOLDEN=1 writes the pictures instead). A level waits
// (skips) while a template it names is not in the content yet.
class PieceLevelGolden : public ::testing::TestWithParam<int> {};

TEST_P(PieceLevelGolden, BoardAsSetUpWithSeedOne) {
    const int level = GetParam();
    const std::set<std::string> absent = AbsentTemplates(level);
    if (!absent.empty()) GTEST_SKIP() << "level " << level << " waits for " << *absent.begin();

    const fs::path dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / "piece-level-golden";
    const std::string name = "level" + std::to_string(level) + "_board";
    fs::create_directories(dir);
    fs::remove_all(dir / name);
    const fs::path shot = dir / (name + ".png");
    fs::remove(shot);
    const fs::path script = dir / (name + ".script");
    std::ofstream(script) << "wait 2\nscreenshot " << shot.string() << "\nquit\n";
    std::optional<int> status;
    {
        Flow::Child game({Flow::Bin("lantervale"), "--headless", "--level", std::to_string(level), "--seed", "1",
                          "--data", (dir / name).string(), "--input-script", script.string(), "--seconds", "60"},
                         dir / (name + ".log"), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        status = game.Wait(120s);
    }
    const std::string log = Flow::ReadFile(dir / (name + ".log"));
    ASSERT_EQ(status, 0) << log;
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    ASSERT_TRUE(fs::exists(shot)) << log;

    const fs::path golden = kGolden / (name + ".png");
    if (TestSupport::UpdatingGoldens()) {
        fs::create_directories(kGolden);
        fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "golden picture written to " << golden;
    }
    auto actual = Engine::Texture::Load(shot.string());
    auto expected = Engine::Texture::Load(golden.string());
    ASSERT_NE(actual, nullptr) << shot;
    ASSERT_NE(expected, nullptr) << "missing " << golden;
    TestSupport::ExpectSameColours(*actual, *expected, name);
}

// A sky-lantern level with two touching bombs; candles with colour lists beside a colour bomb and a
// rocket; the bell with its exits, jars, shutters, wax pots and honey.
INSTANTIATE_TEST_SUITE_P(Levels, PieceLevelGolden, ::testing::Values(12, 24, 29),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// Ink crates of five bottles each, three of them, with a bomb beside one.
INSTANTIATE_TEST_SUITE_P(CrateLevels, PieceLevelGolden, ::testing::Values(43),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// Every block of the level-long and 2x2 kinds together: a paper dragon among bombs, a glow frog,
// two street-lamp groups, a flower pot, a bell, an ink crate and a single-ink crate.
INSTANTIATE_TEST_SUITE_P(BlockLevels, PieceLevelGolden, ::testing::Values(50),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

} // namespace
