/*
 * Tests the three pairings of debug game and debug backend, one per test. Each test takes an
 * emptied folder, starts a backend in it, plays one or two scripted runs, and judges them by exit
 * status, by texts in the log and by the coins finally stored. Reading the coins stops the
 * backend, so it comes last in each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "boot/BackendDatabase.h"
#include "boot/GameProcess.h"

// The debug console's scripted lines against the real backend: a debug run writes the account through
// the backend's debug reset, a normal run sends nothing, and a backend not started for debugging
// refuses the reset as an ordinary answer that the client does not send again.
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Goes from the first panel to the guest sign-in. These are plain taps, so they suit a first start
// on an empty data folder; a later run on the same folder leaves them out.
constexpr const char* kSignIn = "tap YesButton 30\ntap btnSkip 30\ntap btnSkip 10\ntap btnSkip 10\n"
                                "tap start/btnTapGuest 30\n";

struct Outcome {
    std::optional<int> status;
    std::string log;
    bool Has(const std::string& text) const { return log.find(text) != std::string::npos; }
    // Counts matches by restarting one character after the last one, so overlapping matches count
    // too: "aa" is found twice in "aaa".
    size_t CountOf(const std::string& text) const {
        size_t n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    }
};

// Script and log are named after the run, but the data folder is the same for every run in one
// dir. A second call therefore continues with the account and any local state the first one left.
Outcome Play(const fs::path& dir, const std::string& name, const std::string& url, const std::string& script,
             const std::vector<std::string>& extra) {
    const fs::path scriptFile = dir / (name + ".script");
    std::ofstream(scriptFile) << script;
    std::vector<std::string> args{Flow::Bin("lantervale"),
                                  "--headless",
                                  "--seed",
                                  "3",
                                  "--data",
                                  (dir / "data").string(),
                                  "--server",
                                  url,
                                  "--store-account",
                                  "guest",
                                  "--seconds",
                                  "200",
                                  "--input-script",
                                  scriptFile.string()};
    // The test's own flags, such as --debug, follow the common ones.
    args.insert(args.end(), extra.begin(), extra.end());
    Outcome run;
    {
        Flow::Child game(args, dir / (name + ".log"),
                         {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                          "LANTERVALE_STORE_CLIENT_ID=lantervale-local",
                          "LANTERVALE_STORE_CLIENT_TOKEN=lantervale-local-stand-in"});
        run.status = game.Wait(200s);
    }
    run.log = Flow::ReadFile(dir / (name + ".log"));
    return run;
}

// Emptying the folder removes both the game's data and the backend's database, so coins set by an
// earlier run of the tests cannot be mistaken for this one's.
fs::path Fresh(const std::string& name) {
    const fs::path dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Stops the backend before opening its database, so no further run can be played against it
// afterwards. The path stays valid after the stop. The answer is text, hence the comparisons with
// strings.
std::string Coins(Flow::Backend& backend) {
    backend.Stop();
    return Flow::SqlText(backend.Database(), "select json_extract(state, '$.user.coin') from accounts");
}

TEST(DebugFlow, ADebugRunSetsTheAccountsCoinsThroughTheDebugBackendAndShowsTheDebugButton) {
    const fs::path dir = Fresh("debug-exec");
    // The backend needs its own --debug as well as the game's; the two flags are independent.
    Flow::Backend backend(dir / "backend", 0, {"--debug"});
    ASSERT_GT(backend.Port(), 0);
    // The first scene's debug canvas shows its button, which hides the debug panel.
    const Outcome run = Play(dir, "game", backend.Url(),
                             std::string(kSignIn) + "wait 6\ntap openDebugButton 5\n"
                                                    "expect-text openDebugButton/Text Debug 5\nquit\n",
                             {"--debug", "--debug-exec", "Coin=43217;Nothing=1"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Has("Debug console: set Coin=43217")) << run.log;
    EXPECT_TRUE(run.Has("no option named 'Nothing'")) << "a bad line is reported, the others run";
    EXPECT_FALSE(run.Has("UIDataErrorPanel")) << run.log;
    // The value has travelled from the console line through the game to the backend's stored
    // state.
    EXPECT_EQ(Coins(backend), "43217");
}

TEST(DebugFlow, WithoutDebugTheLinesAreIgnoredNothingIsSentAndTheDebugButtonHides) {
    const fs::path dir = Fresh("debug-exec-off");
    // The backend would accept a reset here, so unchanged coins show that the game itself held
    // back.
    Flow::Backend backend(dir / "backend", 0, {"--debug"});
    ASSERT_GT(backend.Port(), 0);
    const Outcome run = Play(dir, "game", backend.Url(),
                             std::string(kSignIn) + "wait 6\ntap-if openDebugButton 1\nquit\n",
                             {"--debug-exec", "Coin=43217"});
    ASSERT_EQ(run.status, 0) << run.log;
    // tap-if logs a missing target and goes on, so the run still ends with 0 and the log line
    // serves as the proof.
    EXPECT_TRUE(run.Has("'openDebugButton' not there to tap")) << "a player's run hides the debug button";
    EXPECT_EQ(run.CountOf("--debug-exec needs a debug run"), 1u) << run.log;
    EXPECT_FALSE(run.Has("Debug console")) << run.log;
    EXPECT_NE(Coins(backend), "43217");
}

TEST(DebugFlow, ANormalBackendRefusesTheResetOnceAndTheClientDoesNotSendItAgain) {
    const fs::path dir = Fresh("debug-exec-refused");
    Flow::Backend backend(dir / "backend");
    ASSERT_GT(backend.Port(), 0);
    // Waiting for the error panel proves the refusal reached the client; the two seconds after it
    // leave time for a repeated request to show up in the log.
    const Outcome first = Play(dir, "first", backend.Url(),
                               std::string(kSignIn) + "wait-for UIDataErrorPanel 30\nwait 2\nquit\n",
                               {"--debug", "--debug-exec", "Coin=43217"});
    ASSERT_EQ(first.status, 0) << first.log;
    EXPECT_EQ(first.CountOf("\"errCode\":1006"), 1u) << first.log; // refused once; the panel was waited for
    // The same data folder without --debug-exec: a reset in this log could come only from
    // something kept from the first run.
    const Outcome second = Play(dir, "second", backend.Url(), "wait 8\nquit\n", {"--debug"});
    ASSERT_EQ(second.status, 0) << second.log;
    EXPECT_FALSE(second.Has("resetData")) << second.log;
    EXPECT_FALSE(second.Has("UIDataErrorPanel")) << second.log;
    // Neither run may have changed the coins to the requested value.
    EXPECT_NE(Coins(backend), "43217");
}

} // namespace
