#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "boot/BackendDatabase.h"
#include "boot/GameProcess.h"

// The real game played through its screens by --autoplay, headless, against the real backend on a
// free port with a fresh database. Every press is a click a player could make, so a panel that cannot
// be answered, or a board that cannot be reached, stops the run.
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using Flow::SqlText;

struct GameRun {
    std::optional<int> status;
    std::string log;

    bool Has(const std::string& text) const { return log.find(text) != std::string::npos; }
    // The log's lines that hold `text`.
    std::vector<std::string> Lines(const std::string& text) const {
        std::vector<std::string> lines;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);)
            if (line.find(text) != std::string::npos) lines.push_back(line);
        return lines;
    }
    int Count(const std::string& text) const { return static_cast<int>(Lines(text).size()); }
    std::string Errors() const {
        std::string all;
        for (const std::string& line : Lines("[Error]"))
            all += line + "\n";
        return all;
    }
};

// Each of `expected` is found in a later press than the one before.
void ExpectPressesInOrder(const GameRun& run, const std::vector<std::string>& expected) {
    const std::vector<std::string> presses = run.Lines("autoplay: press ");
    size_t at = 0;
    for (const std::string& want : expected) {
        while (at < presses.size() && presses[at].find(want) == std::string::npos)
            ++at;
        if (at == presses.size()) {
            ADD_FAILURE() << "no press of '" << want << "' in its place; presses:\n" << run.log;
            return;
        }
        ++at;
    }
}

class AutoPlayRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / "autoplay-run" / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // A first start of the game on a fresh data folder, signing in as a guest.
    GameRun Game(const Flow::Backend& backend, const std::vector<std::string>& args) {
        std::vector<std::string> all{Flow::Bin("lantervale"), "--headless", "--seed", "7", "--data",
                                     (dir / "data").string(), "--server", backend.Url(), "--store-account",
                                     "guest", "--seconds", "900"};
        all.insert(all.end(), args.begin(), args.end());
        GameRun run;
        {
            Flow::Child game(all, dir / "game.log",
                             {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                              "LANTERVALE_STORE_CLIENT_ID=lantervale-local",
                              "LANTERVALE_STORE_CLIENT_TOKEN=lantervale-local-stand-in"});
            run.status = game.Wait(300s);
        }
        run.log = Flow::ReadFile(dir / "game.log");
        return run;
    }
    fs::path dir;
};

TEST_F(AutoPlayRun, ARunWithNothingToPressEndsAsFailedWithAnErrorLine) {
    // A scene none of whose buttons a player of the game would meet.
    GameRun run;
    {
        Flow::Child game({Flow::Bin("lantervale"), "--headless", "--autoplay", "1", "--data", (dir / "data").string(),
                          "--content-root", std::string(LV_SOURCE_DIR) + "/tests/fixtures", "--scene-template",
                          "Sample/SampleScene", "--seconds", "200"},
                         dir / "game.log", {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        run.status = game.Wait(120s);
    }
    run.log = Flow::ReadFile(dir / "game.log");
    EXPECT_EQ(run.status, 4) << run.log;
    EXPECT_EQ(run.Count("[Error] autoplay: nothing to press for 90 s; giving up"), 1) << run.log;
    EXPECT_EQ(run.Count("autoplay: press "), 0) << run.log;
}

TEST_F(AutoPlayRun, AFirstRunWinsALevelGoesHomeOpensTheStartPanelAndPlaysTheNext) {
    Flow::Backend backend(dir / "backend");
    ASSERT_GT(backend.Port(), 0);
    GameRun run = Game(backend, {"--autoplay", "2"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.Errors(), "");
    // What a first run shows before level 1, then the level by its board, home, and the next level
    // through the lobby and the start panel.
    ExpectPressesInOrder(run, {"UIUserAgreementPanel/root/YesButton", "UIPreStory/start/btnTapGuest",
                               "UIStoryPanel/root/Dialog/SkipButton", "/Slot_", "GameWinPanel/",
                               "UILobby/StartButton/root", "GameStartPanel/root/bg/PlayButton0", "/Slot_"});
    EXPECT_TRUE(run.Has("autoplay: level 1 win")) << run.log;
    EXPECT_EQ(run.Count("autoplay: level 2 "), 1) << run.log;
    EXPECT_TRUE(run.Has("autoplay: done after 2 level(s)")) << run.log;
    const std::string level = SqlText(backend.Database(), "select json_extract(state, '$.user.level') from accounts");
    EXPECT_TRUE(level == "2" || level == "3") << level;
}

TEST_F(AutoPlayRun, LeavingByTheHomeButtonQuitsToTheRetryPanelWhoseCloseGoesHome) {
    Flow::Backend backend(dir / "backend");
    ASSERT_GT(backend.Port(), 0);
    GameRun run = Game(backend, {"--autoplay", "1", "--autoplay-quit", "2"});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.Errors(), "");
    ExpectPressesInOrder(run, {"/Slot_", "/Slot_", "/HomeButton", "GameQuitPanel/root/QuitButton",
                               "GameStartPanel/root/bg/CloseButton"});
    // Nothing is played under the quit or retry panels: the two taps asked for are all the board got.
    EXPECT_EQ(run.Count("/Slot_"), 2) << run.log;
    EXPECT_EQ(run.Count("GameStartPanel/root/bg/PlayButton"), 0) << run.log;
    EXPECT_TRUE(run.Has("autoplay: level 1 quit")) << run.log;
    EXPECT_TRUE(run.Has("autoplay: done after 1 level(s)")) << run.log;
    EXPECT_EQ(SqlText(backend.Database(), "select json_extract(state, '$.user.level') from accounts"), "1");
}

// A level of one move that cannot be won: the offer of extra moves is bought once when asked for, and
// declined otherwise; the backend charges the offer's price exactly once.
struct LossCase {
    const char* name;
    bool buy;
    int purchases;
    const char* coinsAfter;
};

void PrintTo(const LossCase& c, std::ostream* out) {
    *out << c.name;
}

class AutoPlayLoss : public AutoPlayRun, public ::testing::WithParamInterface<LossCase> {};

TEST_P(AutoPlayLoss, ALostLevelBuysTheExtraMovesOnlyWhenAsked) {
    const LossCase& c = GetParam();
    const fs::path newPlayer = dir / "new-player.json";
    // Coins above the first offer's price (900).
    std::ofstream(newPlayer) << R"({"user": {"coin": 2000}})";
    Flow::Backend backend(dir / "backend", 0, {"--new-player", newPlayer.string()});
    ASSERT_GT(backend.Port(), 0);
    std::vector<std::string> args{"--autoplay", "1", "--content-root",
                                  std::string(LV_SOURCE_DIR) + "/tests/fixtures/autoplay/OneMove"};
    if (c.buy) args.push_back("--autoplay-buy-moves");
    GameRun run = Game(backend, args);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.Errors(), "");
    EXPECT_TRUE(run.Has("Level file Match3Submodule/Export/levels/Release/LevelItem_1 from")) << run.log;
    EXPECT_EQ(run.Count("GameFailPanel/bg/PlayButton"), c.purchases) << run.log;
    EXPECT_GE(run.Count("GameFailPanel/bg/CloseButton"), 1) << run.log;
    EXPECT_TRUE(run.Has("autoplay: level 1 lose")) << run.log;
    EXPECT_TRUE(run.Has("autoplay: done after 1 level(s)")) << run.log;
    EXPECT_EQ(SqlText(backend.Database(), "select json_extract(state, '$.user.coin') from accounts"), c.coinsAfter);
}

INSTANTIATE_TEST_SUITE_P(Offers, AutoPlayLoss,
                         ::testing::Values(LossCase{"BuyingOnce", true, 1, "1100"},
                                           LossCase{"Declining", false, 0, "2000"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
