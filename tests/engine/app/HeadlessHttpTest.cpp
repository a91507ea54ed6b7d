/*
 * Runs the whole application headless three times against a local HTTP server and checks that the
 * server's delay does not show in frame counts or virtual time. RunHeadless registers a scene with
 * one object, whose component sends a GET in frame 3; the reply callback writes into the RunResult
 * that g_result points at. The test compares the runs with each other and uses the wall clock
 * separately to show that the loop really waited.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "support/LocalHttpServer.h"

using namespace Engine;
using Clock = std::chrono::steady_clock;

namespace {

// What one headless run saw of its request.
struct RunResult {
    int sentAtFrame = -1;
    int repliedAtFrame = -1;
    double repliedAtVirtualTime = -1;
    std::string body;
    double wallSeconds = 0;
};

// Points at the local result of RunHeadless while Application::Run is under way and is null
// otherwise. The component and the reply callback write through it, so both have to finish before
// the run returns.
RunResult* g_result = nullptr;
std::string g_url;

// Sends one GET on the third frame and notes the frame its reply arrives in.
struct RequestOnThirdFrame : Component {
    void Update() override {
        // sentAtFrame starts at -1, so a value of 0 or more means the request is already out and a
        // second update in frame 3 sends nothing.
        if (Time::FrameCount() != 3 || g_result->sentAtFrame >= 0) return;
        g_result->sentAtFrame = Time::FrameCount();
        HttpRequest req;
        req.url = g_url;
        req.timeoutSeconds = 5;
        Http::Client().Send(req, [](const HttpResponse& r) {
            g_result->repliedAtFrame = Time::FrameCount();
            // In a headless run this clock is virtual, which is why the values of runs with
            // different server delays can be compared for equality.
            g_result->repliedAtVirtualTime = Time::RealtimeSinceStartup();
            g_result->body = r.body;
        });
    }
};

RunResult RunHeadless(const std::string& url, const std::filesystem::path& data) {
    RunResult result;
    g_result = &result;
    g_url = url;
    const std::string dataDir = data.string();
    // Twenty frames leave room after frame 3 for a late reply to be noticed as late, rather than
    // lost because the run had ended.
    const char* argv[] = {"lantervale", "--headless", "--frames", "20",
                          "--seed",     "7",          "--data",   dataDir.c_str()};
    Application::Setup setup;
    setup.firstScene = "NetScene";
    setup.configure = [](const LaunchOptions&) {
        SceneManager::RegisterScene(
            "NetScene", [](Scene&) { GameObject::Create("requester")->AddComponent<RequestOnThirdFrame>(); });
    };
    auto start = Clock::now();
    EXPECT_EQ(Application::Run(static_cast<int>(std::size(argv)), argv, std::move(setup)), 0);
    // What runs after it in this process (the sound device tests) is not in a headless run.
    EXPECT_FALSE(Application::IsHeadless()) << "a finished run leaves its options behind";
    result.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    g_result = nullptr;
    return result;
}

TEST(HeadlessHttp, ReplySeenInTheSameFrameOnEveryRunWhateverTheServersSpeed) {
    NetTest::LocalHttpServer srv;
    srv.server.Get("/late", [&](const httplib::Request& req, httplib::Response& res) {
        srv.Pause(std::chrono::milliseconds(std::stoi(req.get_param_value("ms"))));
        res.set_content("answer", "text/plain");
    });
    srv.Start();
    // The process id keeps test processes that run side by side out of each other's folder. The
    // three runs share it, so it is removed after the last one.
    const auto data =
        std::filesystem::temp_directory_path() / ("lv_headless_http_" + std::to_string(::getpid()));

    std::vector<RunResult> runs;
    // Two equal delays test repeatability; the 20 ms one tests that a faster server changes
    // nothing.
    for (int ms : {300, 300, 20})
        runs.push_back(RunHeadless(srv.Url("/late?ms=" + std::to_string(ms)), data));
    std::filesystem::remove_all(data);

    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(runs[i].body, "answer");
        EXPECT_EQ(runs[i].sentAtFrame, 3);
        // The frame waits for the reply, so it lands in the frame that sent it, at that frame's
        // virtual time, on every run.
        EXPECT_EQ(runs[i].repliedAtFrame, runs[0].repliedAtFrame);
        EXPECT_DOUBLE_EQ(runs[i].repliedAtVirtualTime, runs[0].repliedAtVirtualTime);
    }
    EXPECT_EQ(runs[0].repliedAtFrame, runs[0].sentAtFrame);
    // The limit sits 10 ms under the server's 300 ms pause to allow for timer rounding.
    EXPECT_GE(runs[0].wallSeconds, 0.29) << "the loop waited for the server";
    EXPECT_GE(runs[1].wallSeconds, 0.29);
}

} // namespace
