/*
 * Plays whole start-ups in a child process and judges them by exit code, log text, the local prefs
 * file, the backend's database and screenshots. Runs within one test share a data directory, so a
 * later run meets the player the earlier one left behind; some tests alter that directory or the
 * database in between to force another path. Most tests go through a helper that writes the
 * script, waits for the game to end and returns its log. The retry test starts the process itself,
 * because it must act while the game is still running.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "boot/BackendDatabase.h"
#include "boot/GameProcess.h"
#include "boot/GoldenFiles.h"
#include "engine/io/Json.h"

// The real game against the real local backend, headless and driven by input scripts: the first run
// of a newcomer, the returning player, and the error paths of the start-up.
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The position in this list plus one is the number in the log line, so "Res" at index 8 is
// "Startup stamp 9 Res". A stamp added or removed shifts the later ones, and the last two tests
// spell out stamps 9 and 17 as text.
const std::vector<std::string> kStamps = {
    "Start",     "Purchaser init", "AdManager init",  "InitDebugCanvas",
    "URLConfig", "SystemClock",    "SoundPlay",       "AssetBundleManager",
    "Res",       "Table",          "AppUpdate",       "ConstUpdate finish",
    "TapTap",    "FinishGameInit", "StartScene load", "CK_UIManager.Back",
    "Exit Panel"};

// The first run's taps: agreement, three pages of the pre-story, guest sign-in, then the first story.
constexpr const char* kFirstRun = R"(tap YesButton 30
tap btnSkip
tap btnSkip
tap btnSkip
tap start/btnTapGuest
tap root/Dialog/SkipButton 30
wait-for UILevelMenu/UIContainer/LevelTop 10
wait 2
quit
)";

// An empty status never equals 0, so the checks on it also fail for a run that gave no exit code.
struct GameRun {
    std::optional<int> status;
    std::string log;
    bool Has(const std::string& text) const { return log.find(text) != std::string::npos; }
    // The search resumes one character after each match, so overlapping matches count as well:
    // "aa" is found twice in "aaa".
    size_t Count(const std::string& text) const {
        size_t n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    }
};

using Flow::SqlText;

// sqlite3_exec runs every statement in a text separated by semicolons, which the errCode 108 test
// uses to change two tables in one call. The message stays null on success, and sqlite3_free
// accepts null.
void SqlExec(const fs::path& db, const std::string& statement) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(handle, statement.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(handle);
}

class StartupFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The directory carries the test's name, so tests do not meet each other's data, logs or
        // databases.
        dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / "flow" / info->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The data path is only named here, not created; a test that wants prefs in place before a
        // run has to make the directory itself.
        data = dir / "data";
    }

    // One headless run of the game with `script`; `extra` flags after the common ones.
    GameRun Game(const std::string& name, const std::string& url, const std::string& script,
                 std::vector<std::string> extra = {}, std::chrono::seconds limit = 240s) {
        // Script and log are named after the run, so runs within one test need different names to
        // keep their files apart.
        const fs::path scriptFile = dir / (name + ".script");
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the game starts.
        std::ofstream(scriptFile) << script;
        std::vector<std::string> args{Flow::Bin("lantervale"),
                                      "--headless",
                                      "--seed",
                                      "7",
                                      "--data",
                                      data.string(),
                                      "--server",
                                      url,
                                      "--input-script",
                                      scriptFile.string(),
                                      "--store-account",
                                      "guest",
                                      "--seconds",
                                      "120"};
        for (auto& e : extra)
            args.push_back(std::move(e));
        GameRun run;
        {
            // The inner block destroys the Child before the log is read into the result.
            Flow::Child game(args, dir / (name + ".log"), GameEnv());
            run.status = game.Wait(limit);
        }
        run.log = Flow::ReadFile(dir / (name + ".log"));
        return run;
    }
    // The dummy drivers let SDL start without a display or a sound device.
    static std::vector<std::string> GameEnv() {
        return {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                "LANTERVALE_STORE_CLIENT_ID=lantervale-local",
                "LANTERVALE_STORE_CLIENT_TOKEN=lantervale-local-stand-in"};
    }
    Engine::Json Prefs() const {
        // Parsing runs with exceptions off; text that is not JSON, empty text included, becomes an
        // empty object, so a lookup finds no key instead of throwing.
        auto j = Engine::Json::parse(Flow::ReadFile(data / "prefs.json"), nullptr, false);
        return j.is_discarded() ? Engine::Json::object() : j;
    }
    // A stored record (the local stores keep their JSON as a text under their key).
    Engine::Json Record(const std::string& key) const {
        // Records are decoded twice: prefs.json holds {"ls-common": "{\"privacyAgreed\":true}"},
        // and the inner text is parsed again here. A key that is missing or does not hold text
        // gives a null value.
        Engine::Json prefs = Prefs();
        if (!prefs.contains(key) || !prefs[key].is_string()) return Engine::Json();
        return Engine::Json::parse(prefs[key].get<std::string>(), nullptr, false);
    }
    // Each search starts where the previous stamp was found, so a stamp logged too early counts as
    // missing. The spaces around the name keep "stamp 1 Start " from matching "stamp 15 StartScene
    // load ".
    static void ExpectStampsInOrder(const GameRun& run) {
        size_t at = 0;
        for (size_t i = 0; i < kStamps.size(); ++i) {
            const std::string line = "Startup stamp " + std::to_string(i + 1) + " " + kStamps[i] + " ";
            size_t found = run.log.find(line, at);
            ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line;
            at = found;
        }
        // The loop alone would accept extra or repeated stamps; the total rules them out.
        EXPECT_EQ(run.Count("Startup stamp "), kStamps.size());
    }

    fs::path dir, data;
};

TEST_F(StartupFlowTest, FirstRunReachesLevelOneAndTheSecondGoesStraightHome) {
    // Both runs use this one backend and the same data directory, which is what makes the second
    // run a returning player.
    Flow::Backend backend(dir / "backend");
    ASSERT_GT(backend.Port(), 0);

    GameRun first = Game("first", backend.Url(), kFirstRun, {"--debug"});
    EXPECT_EQ(first.status, 0) << first.log;
    ExpectStampsInOrder(first);
    EXPECT_TRUE(first.Has("StartScene opens Prefab/GameUI/Panel/UIUserAgreementPanel"));
    EXPECT_TRUE(first.Has("StartScene opens Prefab/GameUI/UILobby/UIPreStory"));
    EXPECT_TRUE(first.Has("Enter HomeScene!!!"));
    EXPECT_TRUE(first.Has("Enter GameScene!!!"));
    EXPECT_TRUE(first.Has("Game scene for level 1"));
    // ... where the board of level 1 is built and play begins.
    EXPECT_TRUE(first.Has("at the start of level 1"));
    EXPECT_TRUE(first.Has("Register User Url"));

    Engine::Json local = Record("ls-common");
    EXPECT_EQ(local.value("privacyAgreed", false), true) << local.dump();
    // Only the lowest bit is tested, so other flags may be set too. It marks the pre-story as
    // seen; the golden-picture test writes the same value by hand to skip it.
    EXPECT_EQ(local.value("localTutorialFlag", 0) & 1, 1) << local.dump();
    EXPECT_TRUE(local.contains("userObjectId") && local["userObjectId"].is_string()) << local.dump();
    // A missing userId reads as -1 and fails the next check; a present one must match the account
    // row in the backend's database.
    const int64_t uid = Record("ls-register").value("userId", int64_t{-1});
    EXPECT_GT(uid, 0);
    EXPECT_EQ(SqlText(backend.Database(), "select count(*) from accounts"), "1");
    EXPECT_EQ(SqlText(backend.Database(), "select uid from accounts"), std::to_string(uid));
    // The first story's end completed tutorial step 2 on the backend.
    EXPECT_EQ(
        SqlText(backend.Database(), "select json_extract(state, '$.userExtend.tutorialStep') from accounts"),
        "2");
    // Kept for the comparison after the second run: an unchanged session shows that the player was
    // not logged in again.
    const std::string session = SqlText(backend.Database(), "select uk from sessions");

    // Home, and the back key there reaches the base handler: the exit panel.
    GameRun second =
        Game("second", backend.Url(), "wait-for UILobby 30\nwait 1\nkey Escape\nwait-for ExitGame 5\nquit\n",
             {"--debug"});
    EXPECT_EQ(second.status, 0) << second.log;
    ExpectStampsInOrder(second);
    EXPECT_TRUE(second.Has("Enter HomeScene!!!"));
    // The stored registration and session must be enough: no register request, no panel from the
    // start scene and no login call, just gameInit.
    EXPECT_FALSE(second.Has("Register User Url"));
    EXPECT_FALSE(second.Has("StartScene opens"));
    EXPECT_FALSE(second.Has("Method|login"));
    EXPECT_TRUE(second.Has("Method|gameInit"));
    EXPECT_FALSE(second.Has("Enter GameScene!!!")) << "the first story is not played again";
    EXPECT_EQ(SqlText(backend.Database(), "select count(*) from accounts"), "1");
    EXPECT_EQ(SqlText(backend.Database(), "select uk from sessions"), session) << "no new login";
    EXPECT_EQ(Record("ls-register").value("userId", int64_t{-1}), uid);
}

// Without a backend the registration fails into the network-error panel; once the backend is up
// the panel's retry reloads the start scene and the player arrives home.
TEST_F(StartupFlowTest, WithoutABackendTheNetworkErrorPanelRetriesIntoTheHomeScene) {
    // The port is chosen before anything listens on it, because the game needs the URL now while
    // the backend comes up later on that same port.
    const int port = Flow::FreePort();
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
    // This file is the signal from the test to the script: the script waits for it before tapping
    // retry, and the test creates it once the backend has its port.
    const fs::path go = dir / "backend-up";
    const std::string script =
        std::string(R"(tap YesButton 30
tap btnSkip
tap btnSkip
tap btnSkip
tap start/btnTapGuest
wait-for UINetworkErrorPanel 30
screenshot )") +
        (dir / "network-error.png").string() + "\nwait-file " + go.string() +
        " 120\ntap UINetworkErrorPanel/root/Button 30\ntap root/Dialog/SkipButton 30\nquit\n";
    const fs::path scriptFile = dir / "retry.script";
    std::ofstream(scriptFile) << script;
    // Started directly and not through Game(), which would return only after the game had ended.
    // The run gets 200 seconds in place of 120, as it also spans the start of the backend.
    Flow::Child game({Flow::Bin("lantervale"), "--headless", "--seed", "7", "--data", data.string(),
                      "--server", url, "--input-script", scriptFile.string(), "--store-account", "guest",
                      "--seconds", "200", "--debug"},
                     dir / "retry.log", GameEnv());
    // The backend must not come up before the panel is logged; the first registration could then
    // succeed and the error path would go untested.
    ASSERT_TRUE(Flow::WaitFor(
        [&] { return Flow::ReadFile(dir / "retry.log").find("UINetworkErrorPanel") != std::string::npos; },
        180s))
        << Flow::ReadFile(dir / "retry.log");
    Flow::Backend backend(dir / "backend", port);
    // The game keeps the URL it was started with, so a backend on another port would never be
    // reached.
    ASSERT_EQ(backend.Port(), port);
    // Written only after the port check, so the retry tap finds a backend to talk to.
    std::ofstream(go) << "up";
    EXPECT_EQ(game.Wait(240s), 0);
    const std::string log = Flow::ReadFile(dir / "retry.log");
    EXPECT_NE(log.find("StartScene opens Prefab/GameUI/Panel/UINetworkErrorPanel"), std::string::npos) << log;
    EXPECT_NE(log.find("Enter HomeScene!!!"), std::string::npos) << log;
    // The failed attempt left no account behind; the one found here comes from the retry.
    EXPECT_EQ(SqlText(backend.Database(), "select count(*) from accounts"), "1");
}

// errCode 108 (the backend does not know the device's identity any more) clears the registration;
// the data-error panel's retry reloads the start scene, which registers again.
TEST_F(StartupFlowTest, ErrorCode108ClearsTheRegistrationAndTheNextStartRegistersAgain) {
    Flow::Backend backend(dir / "backend");
    GameRun first = Game("first", backend.Url(), kFirstRun, {"--debug"});
    ASSERT_EQ(first.status, 0) << first.log;
    // Remembered so that the id registered after the reset can be told from the first one.
    const int64_t uid = Record("ls-register").value("userId", int64_t{-1});
    ASSERT_GT(uid, 0);
    // The backend forgets the session and the device's key: the next login is refused with 108.
    SqlExec(backend.Database(), "update accounts set sk = 'forgotten'; delete from sessions;");

    // The forgotten session answers 110 (retry: log in again), the login then 108 (retry: register).
    GameRun second = Game("second", backend.Url(),
                          "tap UIDataErrorPanel/root/Button 60\nwait 3\ntap UIDataErrorPanel/root/Button 60\n"
                          "wait-for root/Dialog/SkipButton 30\nquit\n",
                          {"--debug"});
    EXPECT_EQ(second.status, 0) << second.log;
    EXPECT_TRUE(second.Has(R"("errCode":110)"));
    EXPECT_TRUE(second.Has(R"("errCode":108)"));
    EXPECT_TRUE(second.Has("Register User Url")) << second.log;
    EXPECT_TRUE(second.Has("Enter HomeScene!!!")) << second.log;
    // The first account's row stays in the table, and registering again adds a second one with a
    // higher uid.
    EXPECT_EQ(SqlText(backend.Database(), "select count(*) from accounts"), "2");
    const int64_t again = Record("ls-register").value("userId", int64_t{-1});
    EXPECT_GT(again, uid);
}

// The start-up screens drawn by the software renderer: the agreement, the first pre-story page, the
// curtain on the way to level 1, the login panel of a player who saw the pre-story but never signed in, and
// home.
TEST_F(StartupFlowTest, StartupScreensMatchTheirGoldenPictures) {
    Flow::Backend backend(dir / "backend");
    // Makes the script line that saves a picture as <name>.png in the test's directory, the path
    // from which the loop at the end picks it up.
    const auto shot = [&](const std::string& name) {
        return "screenshot " + (dir / (name + ".png")).string() + "\n";
    };
    // last.png comes from a separate command-line switch and is not among the pictures compared
    // below.
    const std::vector<std::string> screen{"--debug", "--screenshot", (dir / "last.png").string()};
    // The waits choose the moment of each picture: the longer ones let a screen come to rest,
    // while 0.6 after the story is skipped catches the curtain before level 1 is shown.
    GameRun first = Game("first", backend.Url(),
                         "wait-for YesButton 30\nwait 2\n" + shot("agreement") +
                             "tap YesButton\nwait-for btnSkip 30\nwait 1\n" + shot("prestory") +
                             "tap btnSkip\ntap btnSkip\ntap btnSkip\ntap start/btnTapGuest\n" +
                             "tap root/Dialog/SkipButton 30\nwait 0.6\n" + shot("loading") + "wait 3\nquit\n",
                         screen);
    ASSERT_EQ(first.status, 0) << first.log;
    // The data directory of the first run is reused, so this run goes to the lobby without the
    // first-run screens.
    GameRun home =
        Game("home", backend.Url(), "wait-for UILobby 30\nwait 2\n" + shot("home") + "quit\n", screen);
    ASSERT_EQ(home.status, 0) << home.log;

    // A player who saw the pre-story and agreed, but never signed in, gets the login panel.
    fs::remove_all(data);
    fs::create_directories(data);
    Engine::Json prefs = Engine::Json::object();
    // The record is stored as text inside the JSON, the form Record() reads. It has no
    // userObjectId, which makes the start scene choose the login panel.
    prefs["ls-common"] = R"({"localTutorialFlag":1,"privacyAgreed":true})";
    std::ofstream(data / "prefs.json") << prefs.dump();
    GameRun login =
        Game("login", backend.Url(), "wait-for UILogin 30\nwait 2\n" + shot("login") + "quit\n", screen);
    ASSERT_EQ(login.status, 0) << login.log;
    EXPECT_TRUE(login.Has("StartScene opens Prefab/GameUI/UILobby/UILogin"));

    // Comparison waits until all three runs are over. The helper's asserts and its skip return
    // from the helper only, so one bad picture does not hide the rest, and an update writes all
    // five.
    for (const char* name : {"agreement", "prestory", "loading", "home", "login"}) {
        SCOPED_TRACE(name);
        Flow::ExpectGoldenFile(dir / (std::string(name) + ".png"), std::string("startup_") + name);
    }
}

// No backend is started for this test or the next; the forced failure comes before the start
// scene, so nothing here depends on a sign-in.
TEST_F(StartupFlowTest, AFailingStartupStepShowsTheBuiltInErrorPanel) {
    GameRun run = Game("fail", "http://127.0.0.1:1/",
                       "wait-for StartupErrorPanel/Panel/Title 10\nexpect-text Panel/Title \"The game could "
                       "not start\" 1\nquit\n",
                       {"--debug", "--fail-startup-step", "12"});
    // The failure does not end the process: the panel stays up, the script checks its title, and
    // its quit gives the normal exit code.
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Has("The game could not start: start-up step 12 failed on request"));
    EXPECT_TRUE(run.Has("Startup error panel shown"));
    // Steps and stamps are numbered separately. Step 12 fails before stamp 9 is logged, so it is
    // not the twelfth entry of kStamps.
    EXPECT_FALSE(run.Has("Startup stamp 9 Res")) << "nothing after the failing step runs";
    EXPECT_FALSE(run.Has("Enter StartScene!!!"));
}

// The same switch without --debug is reported in the log and has no effect: the start-up runs on
// to stamp 17, the last in kStamps.
TEST_F(StartupFlowTest, TheFailureSwitchNeedsDebug) {
    GameRun run = Game("nodebug", "http://127.0.0.1:1/", "wait 1\nquit\n", {"--fail-startup-step", "12"});
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.Has("--fail-startup-step is a test switch and needs --debug"));
    EXPECT_FALSE(run.Has("The game could not start"));
    EXPECT_TRUE(run.Has("Startup stamp 17 Exit Panel"));
}

} // namespace
