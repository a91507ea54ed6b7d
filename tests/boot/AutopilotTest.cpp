/*
 * Starts a backend, lets the game run with a short input script, and checks the outcome in two
 * places: the game's log and the backend's database. The fixture gives each test an empty folder,
 * and its run helper writes the script, waits for the process and hands back exit status and log.
 * The script covers the way in and the waits; between them the level is left to the autopilot.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "boot/BackendDatabase.h"
#include "boot/GameProcess.h"

// The real game with --autopilot, headless: against the local backend a newcomer's level 1 is
// played to its end by itself and the backend records the pass.
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using Flow::SqlText;

class AutopilotTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / "autopilot" / info->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    struct Run {
        std::optional<int> status;
        std::string log;
        bool Has(const std::string& text) const { return log.find(text) != std::string::npos; }
    };
    // The name keys everything a run leaves in the test's folder: "flow" gives flow.script,
    // flow.log and a data folder flow. SetUp must have set the folder first.
    Run Game(const std::string& name, std::vector<std::string> args, const std::string& script) {
        const fs::path scriptFile = dir / (name + ".script");
        std::ofstream(scriptFile) << script;
        std::vector<std::string> all{Flow::Bin("lantervale"), "--headless", "--autopilot", "--data",
                                     (dir / name).string(), "--input-script", scriptFile.string()};
        for (auto& a : args)
            all.push_back(std::move(a));
        Run run;
        {
            // The inner block ends the child before the log is read, so the log is complete.
            Flow::Child game(all, dir / (name + ".log"),
                             {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                              "LANTERVALE_STORE_CLIENT_ID=lantervale-local",
                              "LANTERVALE_STORE_CLIENT_TOKEN=lantervale-local-stand-in"});
            // A run that outlasts this is killed and yields nullopt, which fails the comparison
            // with 0.
            run.status = game.Wait(240s);
        }
        run.log = Flow::ReadFile(dir / (name + ".log"));
        return run;
    }
    fs::path dir;
};

TEST_F(AutopilotTest, ANewcomersFirstLevelPlaysToItsEndAndTheBackendRecordsThePass) {
    Flow::Backend backend(dir / "backend");
    // The port stays 0 when the backend has not written its port file within 20 seconds.
    ASSERT_GT(backend.Port(), 0);
    // The newcomer's way to level 1; from there the autopilot plays and closes the win panel.
    const std::string script = "tap YesButton 30\ntap btnSkip\ntap btnSkip\ntap btnSkip\n"
                               "tap start/btnTapGuest\ntap root/Dialog/SkipButton 30\n"
                               "wait-for UILevelMenu/UIContainer/LevelTop 10\nwait-for UILobby 200\nwait 1\nquit\n";
    Run run = Game("flow", {"--seed", "7", "--debug", "--server", backend.Url(), "--store-account", "guest", "--seconds", "300"},
                   script);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Has("Method|passLevel")) << run.log;
    // Winning level 1 moves the stored level on to 2.
    EXPECT_EQ(SqlText(backend.Database(), "select json_extract(state, '$.user.level') from accounts"), "2");
}

} // namespace
