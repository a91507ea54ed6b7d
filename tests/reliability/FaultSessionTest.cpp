// Whole sessions of the game against a backend that plays a fault on every fifth (or third) gateway
// call: an answer later than the client waits, an HTTP 500, a dropped connection, or a body that is
// not JSON.
// The player presses the network panel's retry each time; the session must still play its levels to
// the end, with every call delivered exactly once: nothing left pending, the backend's last sequence
// number the client's own, one stored call per number, and the backend's level one more than the
// levels won.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/io/Json.h"
#include "tests/reliability/Process.h"

namespace {

namespace fs = std::filesystem;
using Reliability::Process;
using Reliability::ReadFile;
using Reliability::Server;

std::string Sql(const fs::path& db, const std::string& query) {
    sqlite3* handle = nullptr;
    std::string out;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(handle, query.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                out = text ? reinterpret_cast<const char*>(text) : "";
            }
            sqlite3_finalize(stmt);
        }
    }
    sqlite3_close(handle);
    return out;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

struct FaultCase {
    const char* name;
    const char* mode;
    // The backend plays the fault on every Nth gateway call.
    const char* every = "5";
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class FaultSession : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultSession, PendingCallsAreDeliveredOnceAndThePlayerMatchesTheBackend) {
    const FaultCase& c = GetParam();
    const fs::path dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / "fault-session" / c.name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    Server server(dir / "backend", {"--debug", "--fault", c.mode, "--fault-every", c.every});
    ASSERT_GT(server.Port(), 0) << ReadFile(server.Log());
    const fs::path data = dir / "data";
    const fs::path log = dir / "game.log";
    Process game({Reliability::Bin("lantervale"), "--headless", "--seed", "3", "--data", data.string(),
                  "--server", server.Url(), "--store-account", "guest", "--autoplay", "2", "--seconds",
                  "900"},
                 log);
    ASSERT_EQ(game.Wait(std::chrono::seconds(400)), 0) << ReadFile(log);
    const std::string text = ReadFile(log);
    EXPECT_NE(text.find("autoplay: done after 2 level(s)"), std::string::npos) << text;
    EXPECT_GE(Count(text, "UINetworkErrorPanel/root/Button"), 1) << "no fault reached the player\n" << text;

    const Engine::JsonParseResult prefs = Engine::ReadJsonFile(data / "prefs.json");
    ASSERT_TRUE(prefs.Ok) << prefs.Error;
    const std::string pending = prefs.Value.value("ls-pending-requests", std::string("[]"));
    EXPECT_TRUE(pending == "[]" || pending.empty()) << "left pending: " << pending;
    const Engine::JsonParseResult session = Engine::ParseJson(prefs.Value.value("ls-sender", std::string()));
    ASSERT_TRUE(session.Ok) << session.Error;
    const std::string st = std::to_string(session.Value.value("st", -1));

    const fs::path db = server.Database();
    EXPECT_EQ(Sql(db, "SELECT COUNT(*) FROM accounts"), "1");
    EXPECT_EQ(Sql(db, "SELECT max_st FROM accounts"), st);
    EXPECT_EQ(Sql(db, "SELECT COUNT(*) FROM calls"), Sql(db, "SELECT COUNT(DISTINCT st) FROM calls"));
    const int wins = Count(text, "autoplay: level 1 win") + Count(text, "autoplay: level 2 win");
    EXPECT_EQ(Sql(db, "SELECT json_extract(state, '$.user.level') FROM accounts"), std::to_string(1 + wins));
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultSession,
                         ::testing::Values(FaultCase{"late", "delay=9000"},
                                           FaultCase{"status500", "status=500"}, FaultCase{"dropped", "drop"},
                                           FaultCase{"garbage", "garbage"},
                                           // Every third call: the tutorial step sent as the first
                                           // level opens fails while the scene switches, so the panel
                                           // is open before the level's guide overlay.
                                           FaultCase{"status500Third", "status=500", "3"},
                                           FaultCase{"droppedThird", "drop", "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
