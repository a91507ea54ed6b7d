/*
 * Starts a backend and the game as separate processes and lets input scripts do the player's taps.
 * Both tests wipe their own directory, seed new accounts from a JSON file and bring the backend up
 * before the game, which is given its URL on the command line. The payment test judges the run by
 * the exit code, the log and then the backend's database; the lobby test judges it by the exit
 * code and by screenshots handed to the golden comparison.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "boot/BackendDatabase.h"
#include "boot/GameProcess.h"
#include "boot/GoldenFiles.h"

// A new player's first run against the real backend, driven by an input script: the first-run screens,
// then the lobby's first two tasks paid with stars and played; the backend then holds the payment and
// both tasks done.
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(LobbyTasksFlow, ANewPlayerPaysAndPlaysTheFirstTwoTasksAndTheBackendRecordsThem) {
    // The queries at the end have no where clause, so they count on a database that holds this
    // run's account alone; leftovers of an earlier run would spoil them.
    const fs::path dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / "lobby-tasks";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Ten stars, and the first story and the first task's tutorial behind the player (steps 2 and 3).
    const fs::path newPlayer = dir / "new-player.json";
    std::ofstream(newPlayer) << R"({"user": {"star": 10}, "userExtend": {"tutorialStep": 6}})";
    // Port 0 leaves the choice of port open, so the port is checked before Url() goes into the
    // game's arguments.
    Flow::Backend backend(dir / "backend", 0, {"--new-player", newPlayer.string()});
    ASSERT_GT(backend.Port(), 0);
    const fs::path script = dir / "tasks.script";
    std::ofstream(script) << "tap YesButton 30\n"
                             "tap btnSkip 30\ntap btnSkip 10\ntap btnSkip 10\n"
                             "tap start/btnTapGuest 30\n"
                             "wait-for UILobby/bg/baba 30\nwait 1\n"
                             "tap UILobby/bg/baba 10\ntap bg/baba/TaskPanel/StarBtn 10\n"
                             "tap root/Dialog/SkipButton 30\nwait 2\n"
                             "tap UILobby/bg/xiaomei 10\ntap bg/xiaomei/TaskPanel/StarBtn 10\n"
                             "tap root/Dialog/SkipButton 30\nwait 2\n"
                             "quit\n";
    // An empty optional never equals 0, so a run that gives no exit code fails the assert below
    // just as a bad exit code does.
    std::optional<int> status;
    {
        // The inner block destroys the Child before its log is read.
        Flow::Child game({Flow::Bin("lantervale"), "--headless", "--seed", "7", "--data",
                          (dir / "data").string(), "--server", backend.Url(), "--store-account", "guest",
                          "--seconds", "300", "--input-script", script.string()},
                         dir / "game.log",
                         {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                          "LANTERVALE_STORE_CLIENT_ID=lantervale-local",
                          "LANTERVALE_STORE_CLIENT_TOKEN=lantervale-local-stand-in"});
        status = game.Wait(240s);
    }
    const std::string log = Flow::ReadFile(dir / "game.log");
    ASSERT_EQ(status, 0) << log;
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    // The backend is stopped first, so the queries see the state it finally stored.
    backend.Stop();
    const fs::path db = backend.Database();
    // The account began with 10 stars and each of the two tasks was paid once: 8 left means the
    // pair cost 2.
    EXPECT_EQ(Flow::SqlText(db, "select json_extract(state, '$.user.star') from accounts"), "8");
    // json_each gives one row per chapter, and the query joins its id and task list with a colon:
    // chapter 1 with tasks 1 and 2 done reads "1:[1,2]".
    EXPECT_EQ(Flow::SqlText(
                  db, "select json_extract(value, '$.chapterId') || ':' || json_extract(value, '$.taskIds') "
                      "from accounts, json_each(json_extract(state, '$.userExtend.chapters'))"),
              "1:[1,2]");
}

// The lobby of a returning player on a wide window and on a tablet's (below 3:2: the tablet background
// and layout), drawn by the software renderer.
TEST(LobbyTasksFlow, TheLobbyOnWideAndTabletScreensMatchesItsPictures) {
    const fs::path dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / "lobby-screens";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path newPlayer = dir / "new-player.json";
    std::ofstream(newPlayer) << R"({"user": {"star": 10}, "userExtend": {"tutorialStep": 6}})";
    Flow::Backend backend(dir / "backend", 0, {"--new-player", newPlayer.string()});
    ASSERT_GT(backend.Port(), 0);
    // 1280x720 is about 1.78 wide to high and 1024x768 about 1.33, so the two lie on either side
    // of the 3:2 limit.
    for (const char* window : {"1280x720", "1024x768"}) {
        SCOPED_TRACE(window);
        const fs::path shot = dir / (std::string(window) + ".png");
        const fs::path script = dir / (std::string(window) + ".script");
        // Both passes share the data directory and the backend, so the first-run screens belong to
        // the first pass; the tap-if steps let one script serve both.
        std::ofstream(script) << "tap-if YesButton 10\ntap-if btnSkip 5\ntap-if btnSkip 3\ntap-if btnSkip 3\n"
                                 "tap-if start/btnTapGuest 5\nwait-for UILobby/StartButton 30\nwait 2\n"
                                 "screenshot " +
                                     shot.string() + "\nquit\n";
        std::optional<int> status;
        {
            Flow::Child game({Flow::Bin("lantervale"), "--headless", "--seed", "7", "--data",
                              (dir / "data").string(), "--server", backend.Url(), "--store-account", "guest",
                              "--seconds", "120", "--window", window, "--input-script", script.string()},
                             dir / "game.log",
                             {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                              "LANTERVALE_STORE_CLIENT_ID=lantervale-local",
                              "LANTERVALE_STORE_CLIENT_TOKEN=lantervale-local-stand-in"});
            status = game.Wait(120s);
        }
        ASSERT_EQ(status, 0) << Flow::ReadFile(dir / "game.log");
        // A failed assert or a skip inside the helper returns from the helper only, so the loop
        // still reaches the second window, also when pictures are being updated.
        Flow::ExpectGoldenFile(shot, std::string("lobby_") + window);
    }
}

} // namespace
