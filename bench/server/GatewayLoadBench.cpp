// The local backend under many players at once: 50 clients on loopback, each registering, logging in,
// fetching its start-up data and passing 100 levels, every tenth pass re-sent as a retry. Reports calls
// per second and the 99th-percentile latency, then checks every account exactly: a pass lost or
// applied twice shows in its level, stars, coins, boosters or streak.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include "engine/io/Base64.h"
#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/HttpFrontend.h"

namespace {

namespace fs = std::filesystem;
using Engine::Json;
using Clock = std::chrono::steady_clock;

// Each client makes 113 calls: registration, login, gameInit, 100 passes and 10 retries. Fifty of
// them make 5,650 per iteration. CheckAccount's expected values follow from kPasses and
// kCoinPerPass, but its booster counts are written out and need a look when kPasses changes.
constexpr int kClients = 50;
constexpr int kPasses = 100;
constexpr int kRetryEvery = 10;
constexpr int64_t kCoinPerPass = 20;

fs::path BenchFolder() {
    // mkdtemp writes the name it chose over the X's in place, so the pattern has to be a mutable
    // string.
    std::string pattern = (fs::temp_directory_path() / "lv-server-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
}

// The backend of one run: a fresh database file, the authored tables, served on a free loopback port.
struct ServedBackend {
    explicit ServedBackend(const fs::path& folder)
        : tables(Server::ServerTables::FromContent(LV_SOURCE_DIR "/content/bundles")),
          codes(Server::GiftCodes::FromFile(LV_SOURCE_DIR "/server/GiftCodes.json")),
          db((folder / "bench.db").string()),
          backend(db, tables, codes, Server::Backend::Options{}, Server::SystemClock()),
          frontend(backend, Server::FaultPlan{}) {
        // Port 0 lets the system choose. Binding before the thread starts means Port() can be read
        // once the constructor returns; if it fails, ok stays false and no thread is started.
        ok = frontend.Bind("127.0.0.1", 0);
        if (ok) thread = std::thread([this] { frontend.Listen(); });
    }
    // The thread is joinable only if Bind succeeded. Stop() has to come before join(), which
    // otherwise waits on Listen() for ever, and both must finish before the members the thread
    // uses are destroyed.
    ~ServedBackend() {
        if (thread.joinable()) {
            frontend.Stop();
            thread.join();
        }
    }
    // The order matters: the backend is built from the three members above it and the frontend
    // from the backend. Destruction runs in reverse, so each goes before what it was given.
    Server::ServerTables tables;
    Server::GiftCodes codes;
    Server::Database db;
    Server::Backend backend;
    Server::HttpFrontend frontend;
    std::thread thread;
    bool ok = false;
};

// One player's client: its own kept-alive connection, sequence numbers and latencies.
struct Player {
    // The index makes every sk different, so each client registers as a device of its own.
    Player(int port, int index) : http("127.0.0.1", port), sk("bench-device-" + std::to_string(index)) {
        http.set_url_encode(false);
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true); // as the game's HTTP client sends
        http.set_read_timeout(30, 0);
    }

    // Login goes without a session because its reply is what supplies uk and st; every later call
    // carries both.
    Json Header(bool session, int64_t seq) const {
        Json header{{"v", "0.1.0"}, {"sk", sk}, {"aid", "brisel"}, {"lang", "US_EN"}, {"pf", "LinuxPlayer"}};
        if (session) {
            header["uk"] = uk;
            header["st"] = seq;
        }
        return header;
    }

    // One timed POST to the gateway; the parsed reply, or null on any failure.
    Json Post(const Json& body, const Json& header) {
        Json packet{{"body", body}, {"header", header}};
        std::string target = "/gateway?uid=" + std::to_string(uid) + "&_t=0&_v=1.0";
        auto start = Clock::now();
        auto reply = http.Post(target.c_str(), Engine::DumpJson(packet), "application/json");
        // Recorded before the reply is examined, so failed calls count too. The time covers
        // writing the packet as JSON and the round trip, but not parsing the reply.
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!reply || reply->status != 200) return Json();
        auto parsed = Engine::ParseJson(reply->body);
        // A header without an errCode reads as -1 and so fails like any other nonzero code.
        if (!parsed || parsed.Value["header"].value("errCode", -1) != 0) return Json();
        return parsed.Value;
    }

    // Plays one client from start to end and stops with false at the first failure. The order is
    // fixed: registration yields the uid that every gateway address needs, login yields uk and the
    // starting st, and each new call then takes the next st.
    bool Run(int64_t levelCap) {
        Json info{{"sk", sk},      {"pf", "LinuxPlayer"}, {"version", "0.1.0"},
                  {"vc", 1},       {"pkg", "lantervale"}, {"osVer", "Linux"},
                  {"upf", nullptr}};
        // Registration is a GET outside the gateway, so it is timed here by hand instead of in
        // Post().
        auto start = Clock::now();
        auto reg = http.Get(("/reg?info=" + Engine::Base64::Encode(Engine::DumpJson(info))).c_str());
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!reg || reg->status != 200) return false;
        uid = Engine::ParseJson(reg->body).Value.value("uid", int64_t{0});
        Json login = Post({{"method", "login"}}, Header(false, 0));
        if (login.is_null()) return false;
        uk = login["header"].value("uk", std::string());
        st = login["header"].value("st", int64_t{0});
        if (Post({{"method", "gameInit"}}, Header(true, ++st)).is_null()) return false;
        for (int i = 0; i < kPasses; ++i) {
            // Passes climb one level at a time up to the cap. With a levelMax of 50 the caller
            // gives 51: the first 51 passes send 1 to 51 and the other 49 repeat 51.
            Json pass{{"level", std::min<int64_t>(i + 1, levelCap)},
                      {"requestTime", 0},
                      {"coin", kCoinPerPass},
                      {"lifeBuff", false},
                      {"win", true},
                      {"grandTargetCount", 0},
                      {"method", "passLevel"}};
            Json header = Header(true, ++st);
            Json first = Post(pass, header);
            if (first.is_null()) return false;
            // True for i = 9, 19, up to 99: ten retries in all.
            if (i % kRetryEvery == kRetryEvery - 1) {
                // The retry of a call whose reply was lost: same packet, marked as re-sent.
                header["flg"] = 1;
                // The retry keeps its st, since header is reused without another ++st. Its reply
                // must equal the first one in full; a pass applied twice behind an equal reply
                // would still show in CheckAccount.
                if (Post(pass, header) != first) return false;
            }
        }
        return true;
    }

    httplib::Client http;
    std::string sk, uk;
    int64_t uid = 0, st = 0;
    // Written only by the thread running this player and read after that thread is joined, so it
    // needs no lock.
    std::vector<double> latencies;
};

// What 100 passes from a new player's state must leave, from the authored tables: one level per pass up
// to one past levelMax, a star and the coins of every pass, the level rewards once each, and a streak
// that starts just below its unlock level and grows by one per pass from there.
std::string CheckAccount(Server::Backend& backend, const Player& player, int64_t levelMax, int64_t unlock,
                         int64_t startCoins) {
    auto account = backend.Store().FindByUid(player.uid);
    if (!account) return "no account";
    const Json& s = account->State;
    // Gives an empty string on a match and a description otherwise. The checks below run only
    // while error is empty, so the first mismatch is the one reported.
    auto expect = [&](const char* what, const Json& got, int64_t want) -> std::string {
        return got == want ? "" : std::string(what) + " is " + got.dump() + ", not " + std::to_string(want);
    };
    // With an unlock level of 5 this is 100 - 4 + 1 = 97: the passes of levels 4 to 100, counting
    // the one just below the unlock.
    int64_t passesFromUnlock = kPasses - (unlock - 1) + 1;
    // With a levelMax of 50 this is min(101, 51) = 51.
    std::string error = expect("level", s["user"]["level"], std::min<int64_t>(kPasses + 1, levelMax + 1));
    if (error.empty()) error = expect("star", s["user"]["star"], kPasses);
    // A hundred passes of 20 coins add 2,000 to the starting amount; a pass lost or repeated
    // shifts the sum by 20.
    if (error.empty()) error = expect("coin", s["user"]["coin"], startCoins + kPasses * kCoinPerPass);
    if (error.empty())
        error = expect("continuedWinCount", s["userExtend"]["continuedWinCount"], passesFromUnlock);
    Json props = Json::object();
    // Keyed by propId so the boosters can be compared in one go: a missing id, an unexpected one
    // or a wrong count all fail.
    for (auto& prop : s["props"])
        props[std::to_string(prop["propId"].get<int>())] = prop["num"];
    Json wantProps{{"101", 3}, {"102", 3}, {"103", 3}, {"201", 3}, {"202", 3}, {"203", 3}, {"205", 3}};
    if (error.empty() && props != wantProps) error = "props are " + props.dump();
    // Retries reuse a number, so the highest the backend saw must be the last one this client
    // took.
    if (error.empty() && account->MaxSt != player.st)
        error = "highest sequence number " + std::to_string(account->MaxSt);
    return error;
}

void BM_FiftyClientsPassingLevels(benchmark::State& state) {
    double callsPerSecond = 0, p99 = 0, p50 = 0;
    for (auto _ : state) {
        // Building the backend and the clients, and later the checks and clean-up, stay out of the
        // measured time.
        state.PauseTiming();
        const fs::path folder = BenchFolder();
        {
            // Lives in an inner scope so that the server has stopped and the database is closed
            // before the folder is removed.
            auto served = std::make_unique<ServedBackend>(folder);
            if (!served->ok) {
                state.SkipWithError("cannot listen on loopback");
                break;
            }
            const int64_t levelMax = served->tables.Const("levelMax", 50);
            const int64_t unlock = served->tables.Const("continuedWin_unlockLevel", 5);
            const int64_t startCoins = served->tables.Const("default_coin", 0);
            std::vector<std::unique_ptr<Player>> players;
            for (int i = 0; i < kClients; ++i)
                players.push_back(std::make_unique<Player>(served->frontend.Port(), i));
            state.ResumeTiming();

            std::atomic<int> failed{0};
            auto start = Clock::now();
            std::vector<std::thread> threads;
            for (auto& player : players)
                threads.emplace_back([&, p = player.get()] {
                    // The thread holds its own copy of the pointer, because the loop's reference
                    // is gone after each turn. The players sit behind unique_ptr and outlive the
                    // join below.
                    if (!p->Run(levelMax + 1)) ++failed;
                });
            for (auto& thread : threads)
                thread.join();
            // Runs from before the first thread starts until the last has finished, so the rate
            // includes the slowest client's tail.
            double seconds = std::chrono::duration<double>(Clock::now() - start).count();

            state.PauseTiming();
            if (failed) {
                state.SkipWithError("a client's call failed");
                break;
            }
            std::vector<double> all;
            for (auto& player : players)
                all.insert(all.end(), player->latencies.begin(), player->latencies.end());
            std::sort(all.begin(), all.end());
            callsPerSecond = static_cast<double>(all.size()) / seconds;
            p50 = all[all.size() / 2];
            // Index into the sorted latencies: with 5,650 calls it is 5593, and p50 is at 2825.
            // The min keeps the index inside the list.
            p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
            // Reads the accounts straight from the backend's store, after every client has
            // finished, so no request can change them during the check.
            for (auto& player : players) {
                std::string error = CheckAccount(served->backend, *player, levelMax, unlock, startCoins);
                if (!error.empty()) {
                    state.SkipWithError(("account " + player->sk + ": " + error).c_str());
                    break;
                }
            }
        }
        fs::remove_all(folder);
        state.ResumeTiming();
    }
    // These variables are overwritten in each iteration, so the counters show the last one rather
    // than an average.
    state.counters["calls_per_s"] = callsPerSecond;
    state.counters["p50_ms"] = p50;
    state.counters["p99_ms"] = p99;
    state.counters["clients"] = kClients;
}
// Wall time is used because the work happens on other threads while this one waits in join(). The
// iteration count is fixed at three, each on a new database.
BENCHMARK(BM_FiftyClientsPassingLevels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Baseline: the same passes handed to the backend directly, one caller, no HTTP: what a call costs the
// backend itself (its one transaction) and so the most the loopback run above could reach.
void BM_PassLevelWithoutHttp(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    {
        // The HTTP frontend is started here too but gets no requests; every call below goes
        // directly to the backend.
        ServedBackend served(folder);
        Server::Backend& backend = served.backend;
        Json info{{"sk", "bench-direct"}};
        auto uid =
            Engine::ParseJson(backend.Register("info=" + Engine::Base64::Encode(Engine::DumpJson(info))).Body)
                .Value.value("uid", int64_t{0});
        std::string query = "uid=" + std::to_string(uid) + "&_t=0&_v=1.0";
        Json header{{"sk", "bench-direct"}};
        auto login =
            Engine::ParseJson(backend
                                  .Gateway(query, Engine::DumpJson(Json{{"body", {{"method", "login"}}},
                                                                        {"header", header}}))
                                  .Body)
                .Value;
        // Login was sent without uk; every pass after it needs the one from its reply.
        header["uk"] = login["header"]["uk"];
        int64_t st = 0;
        const int64_t cap = served.tables.Const("levelMax", 50) + 1;
        for (auto _ : state) {
            // One number serves twice: as the call's sequence number, new for every pass, and as
            // the level until the cap is reached.
            ++st;
            header["st"] = st;
            Json body{{"level", std::min<int64_t>(st, cap)},
                      {"requestTime", 0},
                      {"coin", kCoinPerPass},
                      {"lifeBuff", false},
                      {"win", true},
                      {"grandTargetCount", 0},
                      {"method", "passLevel"}};
            auto reply = backend.Gateway(query, Engine::DumpJson(Json{{"body", body}, {"header", header}}));
            // Searching the text avoids timing a full parse, but it depends on the reply being
            // written without a space after the colon.
            if (reply.Body.find("\"errCode\":0") == std::string::npos) {
                state.SkipWithError(reply.Body.c_str());
                break;
            }
        }
        // kIsRate divides the count by the elapsed time, which is wall time here because of
        // UseRealTime.
        state.counters["calls_per_s"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_PassLevelWithoutHttp)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
