/*
 * Plays the game twice as a child process against one backend, then reads what the backend stored
 * in its SQLite file. The runs share a data folder and a database, so the second run sees what the
 * first one saved. The order matters: fresh folders, backend start, first run, second run, backend
 * stop, queries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "boot/BackendDatabase.h"
#include "boot/GameProcess.h"

// The account panels against the real backend, driven by input scripts: a nickname saved in the
// settings is held by the backend and shown by the next run's name panel; the backend's own gift
// code credits once and a second try shows that it was used.
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Both runs begin with these lines. The second may meet fewer opening panels than the first, so
// those taps are tap-if, while the lobby's start button is waited for in both.
const char* kFirstRunScreens = "tap-if YesButton 30\ntap-if btnSkip 10\ntap-if btnSkip 5\ntap-if btnSkip 5\n"
                               "tap-if start/btnTapGuest 10\nwait-for UILobby/StartButton 30\nwait 2\n";

std::optional<int> RunGame(const fs::path& dir, const Flow::Backend& backend, const std::string& name,
                           const std::string& script) {
    // 200 seconds is the limit on the game's own clock; 180s is how long the test waits before it
    // kills the process and gets nullopt.
    return Flow::RunScriptedGame(dir, backend, name, script, 200, 180s);
}

TEST(AccountFlow, ANameAndAGiftCodeAreHeldByTheBackend) {
    const fs::path dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / "account-flow";
    // An older database left here would already hold the gift code as used.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path newPlayer = dir / "new-player.json";
    std::ofstream(newPlayer) << R"({"user": {"star": 10, "coin": 500}, "userExtend": {"tutorialStep": 6}})";
    Flow::Backend backend(dir / "backend", 0, {"--new-player", newPlayer.string()});
    ASSERT_GT(backend.Port(), 0);

    // The code is entered twice in one run: the first try is paid and its reward panel closed, the
    // second must show the used message.
    const std::string first = std::string(kFirstRunScreens) +
                              "tap RightRect/Setting 10\ntap UISetting/root/ChangeName 10\n"
                              "type UIChangeNamePanel/root/InputField Lumen\n"
                              "tap UIChangeNamePanel/root/SaveButton 10\nwait 2\n"
                              "tap RightRect/Setting 10\ntap UISetting/root/ShowRedeem 10\n"
                              "type UICdKeyGiftPanel/root/InputField LANTERN2027\n"
                              "tap UICdKeyGiftPanel/root/RedeemButton 10\nwait 3\n"
                              "tap-if UIGrandRewardPanel/Mask 10\nwait 3\n"
                              "tap RightRect/Setting 10\ntap UISetting/root/ShowRedeem 10\n"
                              "type UICdKeyGiftPanel/root/InputField LANTERN2027\n"
                              "tap UICdKeyGiftPanel/root/RedeemButton 10\n"
                              "expect-text UICdKeyGiftPanel/root/RedeemMessage/Text 此兑换码已使用 10\n"
                              "quit\n";
    ASSERT_EQ(RunGame(dir, backend, "first", first), 0) << Flow::ReadFile(dir / "first.log");
    EXPECT_EQ(Flow::ReadFile(dir / "first.log").find("[Error]"), std::string::npos);

    const std::string second = std::string(kFirstRunScreens) +
                               "tap RightRect/Setting 10\ntap UISetting/root/ChangeName 10\n"
                               "expect-text UIChangeNamePanel/root/InputField/Placeholder Lumen 10\nquit\n";
    ASSERT_EQ(RunGame(dir, backend, "second", second), 0) << Flow::ReadFile(dir / "second.log");
    EXPECT_EQ(Flow::ReadFile(dir / "second.log").find("[Error]"), std::string::npos);

    backend.Stop();
    const fs::path db = backend.Database();
    EXPECT_EQ(Flow::SqlText(db, "select json_extract(state, '$.user.name') from accounts"), "Lumen");
    // 500 coins from the new-player file plus one credit of 100 make 600. SqlText puts each row on
    // its own line, so this also fails if a second account exists.
    EXPECT_EQ(Flow::SqlText(db, "select json_extract(state, '$.user.coin') from accounts"), "600")
        << "credited once";
    EXPECT_EQ(Flow::SqlText(db, "select count(*) from redeemed"), "1");
}

} // namespace
