#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "boot/GameProcess.h"
#include "boot/GoldenFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// `lantervale --level N` started headless: the board of the level on screen, and the board's hash
// logged at the start and after each settled move.
class DirectLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / "direct-level";
        fs::create_directories(dir);
    }
    struct Run {
        std::optional<int> status;
        std::string log;
        std::vector<std::string> hashes;
    };
    Run Level(const std::string& name, int level, int seed, const std::string& script) {
        fs::remove_all(dir / name);
        const fs::path scriptFile = dir / (name + ".script");
        std::ofstream(scriptFile) << script;
        Run run;
        {
            Flow::Child game({Flow::Bin("lantervale"), "--headless", "--level", std::to_string(level),
                              "--seed", std::to_string(seed), "--data", (dir / name).string(),
                              "--input-script", scriptFile.string(), "--seconds", "60"},
                             dir / (name + ".log"), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
            run.status = game.Wait(120s);
        }
        run.log = Flow::ReadFile(dir / (name + ".log"));
        const std::regex line("Board hash ([0-9a-f]{16}) (at the start|after move [0-9]+)");
        for (std::sregex_iterator it(run.log.begin(), run.log.end(), line), end; it != end; ++it)
            run.hashes.push_back((*it)[1].str() + " " + (*it)[2].str());
        return run;
    }
    fs::path dir;
};

TEST_F(DirectLevelTest, LevelOnesBoardIsOnScreen) {
    const fs::path shot = dir / "level1.png";
    fs::remove(shot);
    Run run = Level("golden", 1, 1, "wait 2\nscreenshot " + shot.string() + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("Starting level 1 directly"), std::string::npos);
    EXPECT_EQ(run.log.find("No Design"), std::string::npos);
    Flow::ExpectGoldenFile(shot, "level1_board");
}

TEST_F(DirectLevelTest, OneSeedGivesOneBoardHash) {
    // Level 1's guide leaves one red group open for the first tap: the tap spends a move, and the
    // refill draws from the seed.
    const std::string script = "wait 2\ntap Slot_3x3 5\nwait 3\nquit\n";
    Run first = Level("seed1-a", 1, 1, script);
    Run second = Level("seed1-b", 1, 1, script);
    Run other = Level("seed2", 1, 2, script);
    ASSERT_EQ(first.status, 0) << first.log;
    ASSERT_EQ(first.hashes.size(), 2u) << first.log;
    EXPECT_EQ(first.hashes[1].substr(17), "after move 1");
    EXPECT_EQ(first.hashes, second.hashes);
    // The starting board is the file's; what the refill brings in depends on the seed.
    ASSERT_EQ(other.hashes.size(), 2u) << other.log;
    EXPECT_EQ(other.hashes[0], first.hashes[0]);
    EXPECT_NE(other.hashes[1], first.hashes[1]);
}

TEST_F(DirectLevelTest, ALevelWithoutADesignFallsBackToTheStartScene) {
    Run run = Level("nodesign", 999, 1, "wait 2\nquit\n");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("No Design"), std::string::npos);
    EXPECT_TRUE(run.hashes.empty());
}

} // namespace
