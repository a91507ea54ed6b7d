// 1,000 POST calls, one after the other, to a server on 127.0.0.1: through the engine's client
// stepped once per frame, against libcurl's easy interface doing the same calls with one reused
// handle in the same run. Target: the engine client at most 1.5x the easy interface's wall time, for
// headless frames (each waits for its replies) and for free-running frames that never block (the
// client's overhead per frame shows there).
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"

namespace {

constexpr int kCalls = 1000;
const std::string kBody =
    R"({"body":{"level":12,"stars":3,"method":"passLevel"},"header":{"v":"1.0.0","sk":"device-1","aid":"brisel","lang":"US_EN","pf":"LinuxPlayer","uk":"k","st":7}})";

// One gateway-like server for the whole run.
class Server {
public:
    // The port is bound before the thread starts, so m_port is set before anyone asks for the URL.
    // The constructor returns only once the server is running, so the first timed call does not
    // race its start.
    Server() {
        // The server closes a connection after this many requests. A million covers 1,000 rounds
        // of 1,000 calls, so reconnecting stays out of the figures.
        m_server.set_keep_alive_max_count(1000000);
        m_server.set_tcp_nodelay(true); // else each reply waits out a delayed ACK
        m_server.Post("/gateway", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(R"({"header":{"errCode":0},"body":{"method":"passLevel","size":)" +
                                std::to_string(req.body.size()) + "}}",
                            "application/json");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The thread must be joined before its destructor runs, or the program terminates; stop() is
    // what lets listen_after_bind return.
    ~Server() {
        m_server.stop();
        m_thread.join();
    }
    std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(m_port) + "/gateway?uid=1&_t=0&_v=1.0";
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

// One server, started on first use, answers all three benchmarks, so they share the same handler
// and port.
Server& TheServer() {
    static Server server;
    return server;
}

// libcurl may deliver a reply in several pieces, hence the append. Returning any other number than
// the bytes received would make it abort the transfer.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

void BM_CurlEasyPosts(benchmark::State& state) {
    const std::string url = TheServer().Url();
    // Reusing the handle lets libcurl keep its connection open between calls.
    CURL* easy = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    // An empty value stops libcurl from sending an Expect header of its own.
    headers = curl_slist_append(headers, "Expect:");
    std::string reply;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps only the pointer to the body and to the header list, so both must outlive the
    // calls: kBody is a constant and the list is freed after the loop.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, kBody.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(kBody.size()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 8000L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
    int failures = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            // Without this the replies would pile up in one string.
            reply.clear();
            long status = 0;
            // A failed transfer may count twice, as status then stays off 200 as well; only zero
            // or not zero matters at the end.
            if (curl_easy_perform(easy) != CURLE_OK) ++failures;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            if (status != 200) ++failures;
            benchmark::DoNotOptimize(reply.data());
        }
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
    if (failures) state.SkipWithError("a call failed");
    state.SetItemsProcessed(state.iterations() * kCalls);
}

void EngineClientPosts(benchmark::State& state, bool waitInFrame) {
    Engine::Log::SetEchoToStderr(false);
    const std::string url = TheServer().Url();
    Engine::Runtime rt;
    Engine::HttpClient& client = rt.Service<Engine::HttpClient>();
    client.SetWaitForReplies(waitInFrame);
    int failures = 0;
    long frames = 0;
    // Runs on through all rounds, so the engine's clock never steps back.
    double virtualNow = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            // Send takes the request by move, so a new one is filled for each call, and that cost
            // is timed.
            Engine::HttpRequest req;
            req.method = "POST";
            req.url = url;
            req.headers = {{"Content-Type", "application/json"}};
            req.body = kBody;
            // The callback holds references to locals. They stay valid because the loop below does
            // not leave this scope until the callback has set done.
            bool done = false;
            client.Send(std::move(req), [&](const Engine::HttpResponse& r) {
                done = true;
                if (!r.Ok()) ++failures;
                benchmark::DoNotOptimize(r.body.data());
            });
            while (!done) {
                virtualNow += 1.0 / 60.0;
                // Time is simulated: each step adds a sixtieth of a second however long it really
                // took, so 600 quick frames move the engine's clock on by ten seconds.
                rt.Step(1.0 / 60.0, virtualNow);
                ++frames;
            }
        }
    }
    if (failures) state.SkipWithError("a call failed");
    state.SetItemsProcessed(state.iterations() * kCalls);
    // Averaged over all calls: 6,000 frames in two rounds of 1,000 calls give 3.
    state.counters["frames_per_call"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations() * kCalls));
}

void BM_EngineClientPosts_WaitingFrames(benchmark::State& state) {
    EngineClientPosts(state, true);
}
void BM_EngineClientPosts_FreeRunningFrames(benchmark::State& state) {
    EngineClientPosts(state, false);
}

// All three are judged by wall time, since the server's thread and the waiting for replies would
// be missing from this thread's CPU time.
BENCHMARK(BM_CurlEasyPosts)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_EngineClientPosts_WaitingFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_EngineClientPosts_FreeRunningFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace
BENCHMARK_MAIN();
