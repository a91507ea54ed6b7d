/*
 * Runs the game headless against a backend process and judges the story flow by the exit status,
 * the log text and the player state read from the backend with SQL. Each test starts a backend,
 * builds an input script, passes it to Game and searches the log that comes back. The two runs of
 * a test share one data folder and one backend, so the second goes on as the player the first one
 * created. The status belongs to the latest run, so it is asserted before the next run starts.
 */
#include "boot/BackendDatabase.h"
#include "boot/GameProcess.h"
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The first run taps the first story through dialog by dialog: each tap waits until the box has typed
// its dialog and takes it.
std::string FirstRunThroughTheStory(int dialogs) {
    std::string script =
        "tap YesButton 30\ntap btnSkip\ntap btnSkip\ntap btnSkip\ntap start/btnTapGuest\n"
        "expect-text root/TextPanel/Text \"Night had fallen over Lantervale, and for the first time "
        "in a hundred years the lanterns stayed dark.\" 40\n";
    // The text check stands before the tap of the same round, because that tap leaves the dialog.
    // With 7 dialogs, rounds 0 to 5 just tap, and round 6 checks the text and then taps.
    for (int i = 0; i < dialogs; ++i) {
        // The last line names the player: the nickname is typed in as text.
        if (i == dialogs - 1) script += "expect-text root/TextPanel/Text \"Hooray! 玩家 is home!\" 40\n";
        script += "tap root/Dialog 40\n";
    }
    return script + "wait-for UILevelMenu/UIContainer/LevelTop 20\nwait 1\nquit\n";
}

class StoryFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / "story-flow" / info->name();
        // Nothing removes the folder after a test, so its scripts, logs and data stay there for
        // reading. They have to go before the next run: a player left from earlier would open the
        // lobby instead of the first story.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Runs one game process, leaves its exit status in `status` and returns its log. `name` picks
    // the script and log files, so two runs in a test need different names to keep both logs.
    std::string Game(const std::string& name, const std::string& url, const std::string& script) {
        const fs::path scriptFile = dir / (name + ".script");
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the game starts.
        std::ofstream(scriptFile) << script;
        std::vector<std::string> args{Flow::Bin("lantervale"),
                                      "--headless",
                                      "--seed",
                                      "7",
                                      "--data",
                                      (dir / "data").string(),
                                      "--server",
                                      url,
                                      "--input-script",
                                      scriptFile.string(),
                                      "--store-account",
                                      "guest",
                                      "--seconds",
                                      "200",
                                      "--debug"};
        {
            // SDL's dummy drivers need no display or sound device. The inner scope ends the child
            // before its log is read.
            Flow::Child game(args, dir / (name + ".log"),
                             {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                              "LANTERVALE_STORE_CLIENT_ID=lantervale-local",
                              "LANTERVALE_STORE_CLIENT_TOKEN=lantervale-local-stand-in"});
            status = game.Wait(300s);
        }
        return Flow::ReadFile(dir / (name + ".log"));
    }
    static size_t Count(const std::string& log, const std::string& text) {
        size_t n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    }

    fs::path dir;
    // An empty value does not equal 0, so ASSERT_EQ(status, 0) also fails when there is no exit
    // status.
    std::optional<int> status;
};

TEST_F(StoryFlowTest, TheFirstStoryIsTappedThroughIntoLevelOneAndTheNextRunOpensTheLobby) {
    Flow::Backend backend(dir / "backend");
    ASSERT_GT(backend.Port(), 0);
    const std::string first = Game("first", backend.Url(), FirstRunThroughTheStory(7));
    ASSERT_EQ(status, 0) << first;
    // Seven taps make six moves to a next dialog; the seventh ends the story.
    EXPECT_EQ(Count(first, "OnNext Dialog, nextRoleId|"), 6u);
    EXPECT_EQ(Count(first, "Finish Story"), 1u);
    EXPECT_EQ(Count(first, "SkipStory"), 0u);
    EXPECT_NE(first.find("Game scene for level 1"), std::string::npos);
    // Playing and finishing the story sends nothing; its end completes tutorial step 2 at once.
    const size_t start = first.find("StartStory!"), end = first.find("Finish Story");
    // A missing start is npos, the largest size_t, so it stops the test here, before substr could
    // throw on it.
    ASSERT_LT(start, end);
    EXPECT_EQ(first.substr(start, end - start).find("Send Request Method|"), std::string::npos);
    const size_t next = first.find("Send Request Method|", end);
    ASSERT_NE(next, std::string::npos);
    // 38 is the full length of the literal, which makes this a prefix test; a changed text needs a
    // changed count.
    EXPECT_EQ(first.compare(next, 38, "Send Request Method|completeTutorial B"), 0) << first.substr(next, 80);
    // The story's end completed tutorial step 2 on the backend.
    EXPECT_EQ(Flow::SqlText(backend.Database(),
                            "select json_extract(state, '$.userExtend.tutorialStep') from accounts"),
              "2");

    const std::string second = Game("second", backend.Url(), "wait-for UILobby 30\nwait 1\nquit\n");
    ASSERT_EQ(status, 0) << second;
    EXPECT_NE(second.find("Enter HomeScene!!!"), std::string::npos);
    EXPECT_EQ(second.find("StartStory!"), std::string::npos) << "the first story is not played again";
}

// With stars, a task bought in the lobby plays its story to the end, dialog by dialog, and the backend
// lists the task done.
TEST_F(StoryFlowTest, ATaskBoughtInTheLobbyPlaysItsStoryAndTheBackendListsItDone) {
    const fs::path newPlayer = dir / "new-player.json";
    std::ofstream(newPlayer) << R"({"user": {"star": 20}})";
    Flow::Backend backend(dir / "backend", 0, {"--new-player", newPlayer.string()});
    ASSERT_GT(backend.Port(), 0);
    const std::string first = Game("first", backend.Url(), FirstRunThroughTheStory(7));
    ASSERT_EQ(status, 0) << first;
    std::string script = "wait-for UILobby 30\nwait 2\ntap bg/baba 10\ntap bg/baba/TaskPanel/StarBtn 20\n";
    // Four dialogs: three taps move on and the fourth ends the story, hence the three OnNext lines
    // expected below.
    for (int i = 0; i < 4; ++i)
        script += "tap root/Dialog 40\n";
    const std::string lobby = Game("lobby", backend.Url(), script + "wait 4\nquit\n");
    ASSERT_EQ(status, 0) << lobby;
    // The lobby run has its own log, so the first story's lines do not enter these counts.
    EXPECT_EQ(Count(lobby, "StartStory!"), 1u);
    EXPECT_EQ(Count(lobby, "OnNext Dialog, nextRoleId|"), 3u);
    EXPECT_EQ(Count(lobby, "Finish Story"), 1u);
    EXPECT_EQ(Flow::SqlText(backend.Database(),
                            "select json_extract(state, '$.userExtend.chapters[0].taskIds') from accounts"),
              "[1]");
}

} // namespace
