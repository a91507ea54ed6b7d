// The game killed with SIGKILL fifty times at seeded moments while it starts, signs in, plays and
// saves against the real backend, each run going on from the data folder the last one left. After
// every kill the preference file and the player document in it must read whole (the last one saved or
// the one before it, never a torn one), nothing may have been kept aside as broken, and the level the
// backend has acknowledged never goes back. A last run to its end then starts at that level or later:
// no progress the backend acknowledged is lost after the next sync.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>

#include "engine/io/Json.h"
#include "tests/boot/BackendDatabase.h"
#include "tests/reliability/Process.h"

namespace {

namespace fs = std::filesystem;
using Reliability::Process;
using Reliability::ReadFile;
using Reliability::Server;

int AcknowledgedLevel(const Server& server) {
    // The account the game signs in with now: a second registration would start from nothing.
    const std::string level =
        Flow::SqlText(server.Database(),
            "SELECT json_extract(state, '$.user.level') FROM accounts ORDER BY uid DESC LIMIT 1");
    return level.empty() ? 0 : std::stoi(level);
}

// What a kill may have left in the data folder; empty when it is whole.
std::string Damage(const fs::path& data) {
    if (!fs::exists(data)) return "";
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".bad") != std::string::npos) return "kept aside as broken: " + name;
    }
    const fs::path prefs = data / "prefs.json";
    if (!fs::exists(prefs)) return "";
    const Engine::JsonParseResult parsed = Engine::ReadJsonFile(prefs);
    if (!parsed || !parsed.Value.is_object()) return "prefs.json does not read: " + parsed.Error;
    auto document = parsed.Value.find("StorageData");
    if (document == parsed.Value.end()) return "";
    if (!document->is_string()) return "the player document is not a text";
    const Engine::JsonParseResult player = Engine::ParseJson(document->get<std::string>());
    if (!player || !player.Value.is_object()) return "the player document does not read: " + player.Error;
    return "";
}

std::vector<std::string> GameArgs(const Server& server, const fs::path& data, int seed, int levels) {
    return {Reliability::Bin("lantervale"),
            "--headless",
            "--seed",
            std::to_string(seed),
            "--data",
            data.string(),
            "--server",
            server.Url(),
            "--store-account",
            "guest",
            "--autoplay",
            std::to_string(levels),
            "--seconds",
            "900"};
}

TEST(GameKill, EveryKillLeavesAWholeDocumentAndNoAcknowledgedProgressIsLost) {
    const fs::path dir = fs::path(LV_RUNTIME_DIR) / ".." / "test-data" / "game-kill";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Lives to spare: a level cut short by a kill has cost its life, and the last run must still play.
    const fs::path newPlayer = dir / "new-player.json";
    std::ofstream(newPlayer) << R"({"user": {"life": 1000}})";
    Server server(dir / "backend", {"--new-player", newPlayer.string()});
    ASSERT_GT(server.Port(), 0) << ReadFile(server.Log());
    const fs::path data = dir / "data";
    const fs::path log = dir / "game.log";

    std::mt19937 random(20261231);
    int acknowledged = 0;
    for (int kill = 0; kill < 50; ++kill) {
        // Mostly short runs, so kills land in start-up and its saves; every tenth one long enough to
        // end a level or two, so they land in play and in the saves after a level too.
        const int ms = kill % 10 == 9 ? 10000 + static_cast<int>(random() % 10000)
                                      : 200 + static_cast<int>(random() % 1300);
        {
            Process game(GameArgs(server, data, kill, 50), log);
            ASSERT_TRUE(game.Started());
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            game.Kill();
        }
        ASSERT_EQ(Damage(data), "") << "after kill " << kill << " at " << ms << " ms";
        const int level = AcknowledgedLevel(server);
        EXPECT_GE(level, acknowledged) << "the backend went back after kill " << kill;
        acknowledged = std::max(acknowledged, level);
    }
    EXPECT_EQ(Flow::SqlText(server.Database(), "PRAGMA integrity_check"), "ok");

    // The next start syncs and plays on from where the backend is.
    const fs::path last = dir / "last.log";
    Process game(GameArgs(server, data, 99, 1), last);
    ASSERT_EQ(game.Wait(std::chrono::seconds(300)), 0) << ReadFile(last);
    const std::string text = ReadFile(last);
    EXPECT_EQ(text.find("kept as"), std::string::npos) << text;
    EXPECT_EQ(text.find("could not be read"), std::string::npos) << text;
    std::smatch played;
    ASSERT_TRUE(std::regex_search(text, played, std::regex("autoplay: level ([0-9]+) "))) << text;
    if (acknowledged > 0) {
        EXPECT_GE(std::stoi(played[1]), acknowledged) << text;
    }
    EXPECT_GE(AcknowledgedLevel(server), acknowledged);
    EXPECT_EQ(Damage(data), "");
    std::printf("50 kills; the backend acknowledged level %d; the next start played level %s\n", acknowledged,
                played[1].str().c_str());
}

} // namespace
