// The backend killed with SIGKILL in the middle of a burst of calls, twenty times at seeded moments,
// and started again on the same database. Each call uses one booster, so a call applied twice or lost
// shows in the stock: after every restart the call left unanswered is sent again (same session, same
// sequence number) and the stock must then equal the start less exactly one per sequence number sent,
// every answered call replayed must get its first answer again and change nothing, and the account's
// stored documents must read whole.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/io/Base64.h"
#include "engine/io/Json.h"
#include "support/TempFolder.h"
#include "tests/boot/BackendDatabase.h"
#include "tests/reliability/Process.h"

namespace {

using Reliability::Server;

constexpr int kStock = 100000;
constexpr int kBooster = 201;

// One player's client side: its registration, session and sequence numbers, over plain HTTP.
class Player {
public:
    explicit Player(const Server& server) : m_server(server) {}

    bool Register() {
        const Engine::Json info{{"sk", "kill-device"}, {"pf", "LinuxPlayer"}, {"version", "0.1.0"}, {"vc", 1},
                                {"pkg", "lantervale"}, {"osVer", "Linux"},    {"upf", nullptr}};
        auto reply = Client().Get(("/reg?info=" + Engine::Base64::Encode(Engine::DumpJson(info))).c_str());
        if (!reply || reply->status != 200) return false;
        auto parsed = Engine::ParseJson(reply->body);
        uid = parsed ? parsed.Value.value("uid", int64_t{-1}) : -1;
        return uid > 0;
    }
    bool Login() {
        auto reply = Post(Engine::Json{{"method", "login"}}, Header(false, 0));
        if (!reply) return false;
        uk = (*reply)["header"].value("uk", std::string());
        return !uk.empty();
    }
    // The reply text, or nothing when the exchange failed (the backend may or may not have applied it).
    std::optional<std::string> Call(const Engine::Json& body, int64_t st) {
        auto result = Client().Post(
            Path().c_str(), Engine::DumpJson(Engine::Json{{"body", body}, {"header", Header(true, st)}}),
            "application/json");
        if (!result || result->status != 200) return std::nullopt;
        return result->body;
    }

    int64_t uid = 0;
    std::string uk;

private:
    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", m_server.Port());
        client.set_url_encode(false);
        client.set_connection_timeout(2);
        client.set_read_timeout(5);
        return client;
    }
    std::string Path() const { return "/gateway?uid=" + std::to_string(uid) + "&_t=0&_v=1.0"; }
    Engine::Json Header(bool session, int64_t st) const {
        Engine::Json header{{"v", "0.1.0"},
                            {"sk", "kill-device"},
                            {"aid", "brisel"},
                            {"lang", "US_EN"},
                            {"pf", "LinuxPlayer"}};
        if (session) {
            header["uk"] = uk;
            header["st"] = st;
        }
        return header;
    }
    std::optional<Engine::Json> Post(const Engine::Json& body, const Engine::Json& header) {
        auto result =
            Client().Post(Path().c_str(), Engine::DumpJson(Engine::Json{{"body", body}, {"header", header}}),
                          "application/json");
        if (!result || result->status != 200) return std::nullopt;
        auto parsed = Engine::ParseJson(result->body);
        if (!parsed) return std::nullopt;
        return parsed.Value;
    }

    const Server& m_server;
};

int64_t Stock(const Server& server, int64_t uid) {
    auto state = Engine::ParseJson(
        Flow::SqlText(server.Database(), "SELECT state FROM accounts WHERE uid = " + std::to_string(uid)));
    if (!state || !state.Value.is_object()) return -1;
    for (const auto& prop : state.Value.value("props", Engine::Json::array()))
        if (prop.value("propId", -1) == kBooster) return prop.value("num", int64_t{-1});
    return -1;
}

TEST(BackendKill, EveryCallIsAppliedOnceAcrossKillsAndRestarts) {
    TestSupport::TempFolder folder;
    const auto newPlayer = folder / "new-player.json";
    std::ofstream(newPlayer) << Engine::DumpJson(
        Engine::Json{{"props", Engine::Json::array({{{"propId", kBooster}, {"num", kStock}}})}});
    // The tables straight from the content folder: the test is about the database, not the bundles.
    Server server(folder / "backend", {"--new-player", newPlayer.string(), "--content",
                                       std::string(LV_SOURCE_DIR) + "/content/bundles"});
    ASSERT_GT(server.Port(), 0) << Reliability::ReadFile(server.Log());
    Player player(server);
    ASSERT_TRUE(player.Register());
    ASSERT_TRUE(player.Login());

    const Engine::Json use{{"propId", kBooster}, {"num", 1}, {"method", "useProp"}};
    std::mt19937 random(20261230);
    std::map<int64_t, std::string> answered;
    int64_t st = 0;
    int unanswered = 0;
    for (int kill = 0; kill < 20; ++kill) {
        // The burst runs on its own thread; the kill lands at a seeded moment inside it.
        std::optional<int64_t> lost;
        std::thread burst([&] {
            for (int i = 0; i < 400; ++i) {
                const int64_t next = st + 1;
                auto reply = player.Call(use, next);
                st = next;
                if (!reply) {
                    lost = next;
                    return;
                }
                answered[next] = *reply;
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 120));
        server.KillNow();
        burst.join();
        server.Start();
        ASSERT_GT(server.Port(), 0) << "restart " << kill << ": " << Reliability::ReadFile(server.Log());

        if (lost) {
            ++unanswered;
            // The call whose answer was lost, sent again as the client's retry sends it.
            auto again = player.Call(use, *lost);
            ASSERT_TRUE(again) << "restart " << kill;
            answered[*lost] = *again;
        }
        // An answered call sent again gets its first answer and changes nothing.
        const int64_t stock = Stock(server, player.uid);
        const auto replayed = std::next(answered.begin(), static_cast<long>(random() % answered.size()));
        auto replay = player.Call(use, replayed->first);
        ASSERT_TRUE(replay) << "restart " << kill;
        EXPECT_EQ(*replay, replayed->second) << "restart " << kill << ", st " << replayed->first;
        EXPECT_EQ(Stock(server, player.uid), stock) << "a replay was applied again, restart " << kill;

        EXPECT_EQ(Stock(server, player.uid), kStock - st)
            << "restart " << kill << " after " << st << " calls";
        EXPECT_EQ(
            Flow::SqlText(server.Database(), "SELECT COUNT(*) FROM calls WHERE uid = " + std::to_string(player.uid)),
            std::to_string(st));
        EXPECT_EQ(
            Flow::SqlText(server.Database(), "SELECT max_st FROM accounts WHERE uid = " + std::to_string(player.uid)),
            std::to_string(st));
    }
    EXPECT_EQ(Flow::SqlText(server.Database(), "PRAGMA integrity_check"), "ok");
    std::printf("%lld calls over 20 kills, %d answers lost to a kill\n", static_cast<long long>(st),
                unanswered);
}

} // namespace
