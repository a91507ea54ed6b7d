#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "boot/GameProcess.h"
#include "engine/render/Texture.h"
#include "support/GoldenCompare.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kGolden = fs::path(LV_SOURCE_DIR) / "tests/fixtures/golden/levels";

struct Screen {
    const char* window;
    const char* name;
};

// The level screen as a player who reached level 29 sees it when the level has begun: the board
// between the top bar (level, moves, score and star bar, four goal counters) and the four booster
// buttons, with the settings gear; at 16:9 the bars are drawn at full size, at 4:3 at 0.8. Colours
// only; LV_UPDATE_GOLDEN=1 writes the pictures instead (look at them before checking them in).
class LevelScreenGolden : public ::testing::TestWithParam<Screen> {};

TEST_P(LevelScreenGolden, TheHudOverTheBoard) {
    const Screen screen = GetParam();
    const fs::path dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / "level-screen-golden";
    const std::string name = std::string("hud_level29_") + screen.name;
    fs::create_directories(dir);
    fs::remove_all(dir / name);
    const fs::path shot = dir / (name + ".png");
    fs::remove(shot);
    const fs::path script = dir / (name + ".script");
    std::ofstream(script) << "wait 3\nscreenshot " << shot.string() << "\nquit\n";
    std::optional<int> status;
    {
        Flow::Child game({Flow::Bin("lantervale"), "--headless", "--level", "29", "--seed", "1", "--window",
                          screen.window, "--data", (dir / name).string(), "--input-script", script.string(),
                          "--seconds", "60"},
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

INSTANTIATE_TEST_SUITE_P(Screens, LevelScreenGolden,
                         ::testing::Values(Screen{"1280x720", "1280x720"}, Screen{"1024x768", "1024x768"}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string("Window") + info.param.name;
                         });

} // namespace
