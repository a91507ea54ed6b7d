// 1,000 gateway calls to a server on 127.0.0.1, one after another: through the sender and the
// engine's HTTP client stepped once per frame (waiting for replies, as a headless run does), against
// libcurl's easy interface posting the same bodies on one reused handle, in the same run. Target: at
// most 1.5x the easy interface's wall time.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/HttpClient.h"
#include "src/app/GameConfig.h"
#include "src/net/RpcLogic.h"
#include "src/net/RpcSender.h"

namespace {

// Both benchmarks make this many calls per iteration and multiply by it in SetItemsProcessed, so
// their item rates count calls and can be compared directly.
constexpr int kCalls = 1000;
const std::string kReply = R"({"header":{"errCode":0},"body":{"method":"useProp"}})";

// The gateway: every call answered at once.
class Gateway {
public:
    Gateway() {
        // Replies go out at once instead of waiting on the peer's delayed acknowledgement.
        server.set_tcp_nodelay(true);
        server.Post("/gateway", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kReply, "application/json");
        });
        // Binding happens before the thread starts, so the port the system picked is already
        // stored when Base() is first used.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // The accept loop starts on the other thread, so the constructor waits until it runs; no
        // caller gets a Gateway that is not yet serving.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes listen_after_bind return, which lets join() finish. Destroying a std::thread
    // that is still joinable would end the process.
    ~Gateway() {
        server.stop();
        thread.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

// Built on first use and kept until the process exits, so both benchmarks talk to the same server
// and its start-up stays outside their timed loops.
Gateway& SharedGateway() {
    static Gateway gateway;
    return gateway;
}

void BM_GatewayCallsThroughTheEngineClient(benchmark::State& state) {
    Gateway& gateway = SharedGateway();
    Engine::Log::SetEchoToStderr(false);
    // The store in use before is held here and put back at the end, so the session written below
    // goes to memory only.
    auto previous = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    auto config = std::make_unique<GameConfig>();
    config->AppVersion = "1.2.0";
    config->ServerOverride = gateway.Base();
    GameConfig::internal_SetInstance(std::move(config));
    {
        // The inner scope ends the runtime before the config is reset and the old store returns.
        Engine::Runtime rt;
        rt.Service<Engine::HttpClient>().SetWaitForReplies(true);
        Engine::PlayerPrefs::SetString(RpcSender::SessionStorageKey, R"({"uk":"uk-1","st":0,"t":1})");
        RpcLogic::Inst()->SetPanelOpener(
            [](const std::string& path, const UIArgs&) { Engine::Log::Error("bench: " + path); });
        RpcLogic::Inst()->Init();
        RpcSender::Inst()->UpdateUserReg(42, "dev-1");
        for (auto _ : state) {
            for (int i = 0; i < kCalls; ++i) {
                RpcLogic::Inst()->UseProp(101, 1);
                // Frames are stepped until nothing is pending, so calls never overlap, just as
                // curl_easy_perform blocks in the baseline.
                while (!RpcSender::Inst()->Pending().Empty())
                    rt.StepFrames(1);
            }
        }
    }
    GameConfig::internal_Reset();
    Engine::PlayerPrefs::SetStore(std::move(previous));
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_GatewayCallsThroughTheEngineClient)->Unit(benchmark::kMillisecond)->UseRealTime();

// Claiming the full size tells curl the data was consumed; a smaller number would abort the
// transfer, and with no callback curl would print the reply to stdout.
size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

void BM_GatewayCallsThroughCurlEasy(benchmark::State& state) {
    Gateway& gateway = SharedGateway();
    // One fixed body serves every call: the gateway's handler ignores the request, so an
    // unchanging st still gets the same reply.
    const std::string body =
        R"({"body":{"propId":101,"num":1,"method":"useProp"},"header":{"v":"1.2.0","sk":"dev-1","aid":"brisel","lang":"US_EN","pf":"LinuxPlayer","uk":"uk-1","st":1}})";
    CURL* curl = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 8000L);
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            const std::string url = gateway.Base() + "gateway?uid=42&_t=" + std::to_string(i) + "&_v=1.0";
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            // curl keeps only the pointer, so the body must outlive the transfer; it is declared
            // outside the loop.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
            if (curl_easy_perform(curl) != CURLE_OK) state.SkipWithError("a call failed");
        }
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_GatewayCallsThroughCurlEasy)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
