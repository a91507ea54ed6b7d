// The backend over real HTTP on loopback: the services, the raw query, and the test faults.
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "ServerFixture.h"
#include "server/HttpFrontend.h"

using namespace ServerTest;
using Engine::Json;

namespace {

// The backend of a fixture served on a free port for the length of a test.
struct Served {
    explicit Served(BackendFixture& f, Server::FaultPlan faults = {}) : frontend(*f.backend, faults) {
        EXPECT_TRUE(frontend.Bind("127.0.0.1", 0));
        thread = std::thread([this] { frontend.Listen(); });
        client = std::make_unique<httplib::Client>("127.0.0.1", frontend.Port());
        client->set_read_timeout(5, 0);
        client->set_url_encode(false); // send the query as the game does, unescaped
        for (int i = 0; i < 200 && !client->Get("/app"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~Served() {
        frontend.Stop();
        thread.join();
    }
    httplib::Result Post(BackendFixture& f, const Json& body, const Json& header) {
        Json packet{{"body", body}, {"header", header}};
        return client->Post(("/gateway?uid=" + std::to_string(f.uid) + "&_t=1&_v=1.0").c_str(),
                            Engine::DumpJson(packet), "application/json");
    }
    Server::HttpFrontend frontend;
    std::thread thread;
    std::unique_ptr<httplib::Client> client;
};

} // namespace

TEST(Http, RegisterLoginAndACallOverLoopback) {
    BackendFixture f;
    Served served(f);
    // The Base64 goes into the query as it is: "+" must not become a blank on the way.
    std::string info =
        Engine::Base64::Encode(Engine::DumpJson(Json{{"sk", "?>>?~~~"}, {"pf", "LinuxPlayer"}}));
    ASSERT_NE(info.find('+'), std::string::npos);
    auto reg = served.client->Get(("/reg?info=" + info).c_str());
    ASSERT_TRUE(reg);
    ASSERT_EQ(reg->status, 200) << reg->body;
    f.uid = Engine::ParseJson(reg->body).Value["uid"].get<int64_t>();
    f.sk = "?>>?~~~";
    auto login = served.Post(f, {{"method", "login"}}, f.Header(false));
    ASSERT_TRUE(login);
    auto loginReply = Engine::ParseJson(login->body).Value;
    EXPECT_EQ(loginReply["header"]["errCode"], 0);
    f.uk = loginReply["header"]["uk"];
    auto init = served.Post(f, Body("gameInit"), f.Header(true, 1));
    ASSERT_TRUE(init);
    EXPECT_EQ(init->status, 200);
    EXPECT_EQ(Engine::ParseJson(init->body).Value["body"]["user"]["level"], 1);
}

TEST(Http, OversizedBodiesAreAnsweredWithAnErrorCodeAndHugeOnesCutOff) {
    BackendFixture f;
    Served served(f);
    // Too long for a call, but answered as a refused call: the client drops it instead of re-sending it.
    auto tooLong = served.client->Post("/gateway?uid=1", std::string(Server::Backend::kMaxBody * 4, 'x'),
                                       "application/json");
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(tooLong->status, 200);
    EXPECT_EQ(Engine::ParseJson(tooLong->body).Value["header"]["errCode"], 400);
    auto huge = served.client->Post("/gateway?uid=1", std::string(Server::HttpFrontend::kMaxRead + 1, 'x'),
                                    "application/json");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
}

TEST(Http, FaultsHitEveryNthGatewayCallAndApplyNothing) {
    struct Case {
        const char* mode;
        std::function<void(const httplib::Result&)> check;
    };
    std::vector<Case> cases = {
        {"status=500",
         [](const httplib::Result& r) {
             ASSERT_TRUE(r);
             EXPECT_EQ(r->status, 500);
         }},
        {"garbage",
         [](const httplib::Result& r) {
             ASSERT_TRUE(r);
             EXPECT_EQ(r->status, 200);
             EXPECT_FALSE(Engine::ParseJson(r->body));
         }},
        {"drop", [](const httplib::Result& r) { EXPECT_FALSE(r && r->status == 200 && !r->body.empty()); }},
    };
    for (auto& c : cases) {
        BackendFixture f(true);
        f.SignIn();
        Served served(f, *Server::FaultPlan::Parse(c.mode, 2));
        auto first = served.Post(f, PassBody(1), f.Header(true, 1));
        ASSERT_TRUE(first) << c.mode;
        EXPECT_EQ(first->status, 200) << c.mode;
        auto second = served.Post(f, PassBody(2), f.Header(true, 2));
        c.check(second);
        EXPECT_EQ(f.State()["user"]["level"], 2) << c.mode << ": the faulted call was not applied";
        // The same call again is answered normally and applied once.
        auto retry = served.Post(f, PassBody(2), f.Header(true, 2));
        ASSERT_TRUE(retry) << c.mode;
        EXPECT_EQ(f.State()["user"]["level"], 3) << c.mode;
    }
}

TEST(FaultPlan, ParsesTheModes) {
    EXPECT_EQ(Server::FaultPlan::Parse("delay=300", 1)->DelayMs, 300);
    for (const char* bad : {"delay=", "delay=x", "delay=-1", "status=404", "explode", ""})
        EXPECT_FALSE(Server::FaultPlan::Parse(bad, 1)) << bad;
    EXPECT_FALSE(Server::FaultPlan::Parse("drop", 0));
}

TEST(Http, AStopRightAfterTheStartEndsTheServer) {
    // Started and stopped at once, over and over: a stop that comes before the server's loop runs
    // must still end it (the program's SIGTERM and every test's teardown depend on it).
    BackendFixture f;
    for (int i = 0; i < 50; ++i) {
        Server::HttpFrontend frontend(*f.backend, {});
        ASSERT_TRUE(frontend.Bind("127.0.0.1", 0));
        std::thread thread([&] { frontend.Listen(); });
        frontend.Stop();
        thread.join();
    }
    Server::HttpFrontend early(*f.backend, {});
    ASSERT_TRUE(early.Bind("127.0.0.1", 0));
    early.Stop();
    early.Listen(); // returns at once
}
