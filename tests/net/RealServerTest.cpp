/*
 * Runs the sender's failure and retry paths over real local connections. Each test registers
 * against a server's address, makes a call, then steps frames until an entry appears in events,
 * and finally compares the reports with the calls still stored.
 */
#include <chrono>
#include <string>
#include <vector>

#include "support/LocalHttpServer.h"
#include "tests/net/NetTestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;

// The sender over the engine's HTTP client against a real server on 127.0.0.1: every failure of
// the exchange reaches the network-error handler and leaves the call pending.
class RealServerTest : public NetTest::Fixture {
protected:
    void SetUp() override {
        NetTest::Fixture::SetUp();
        // Has to follow the base SetUp, which puts the fake transport in place.
        Net::NetTransport::Use(nullptr); // the runtime's client
    }
    // The address and the session are set before StartScene starts the sender. It may be called
    // again within a test to move to another server; calls already pending stay stored.
    void Register(const std::string& baseUrl) {
        GameConfig::Inst().ServerOverride = baseUrl;
        StoreSession("uk-1", 5, kUtc);
        StartScene();
    }
    // Steps frames until something was reported, for at most `limit` of wall time.
    double RunUntilReported(std::chrono::seconds limit) {
        // The elapsed seconds are returned on reaching the limit too, so callers must look at
        // events to know whether anything was reported.
        const auto start = Clock::now();
        while (events.empty() && Clock::now() - start < limit) {
            rt.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

TEST_F(RealServerTest, ASilentServerTimesOutAfterEightSeconds) {
    NetTest::LocalHttpServer server;
    server.server.Post("/gateway", [&](const httplib::Request&, httplib::Response& res) {
        // The pause of 20 seconds is far longer than the eight-second time-out, so an end between
        // 7.9 and 20 seconds can come only from the client's side.
        server.Pause(std::chrono::seconds(20));
        res.set_content("{}", "application/json");
    });
    server.Start();
    Register(server.Url("/"));
    Logic().UseProp(101, 1);
    const double seconds = RunUntilReported(std::chrono::seconds(30));
    EXPECT_EQ(events, (std::vector<std::string>{"network"}));
    EXPECT_GE(seconds, 7.9) << "the call waits its whole time-out";
    EXPECT_LT(seconds, 20.0) << "and no longer than the server sleeps";
    EXPECT_EQ(PendingMethods(), (std::vector<std::string>{"useProp"}));
}

TEST_F(RealServerTest, ADroppedConnectionOrAReplyThatIsNotJsonKeepsTheCall) {
    // The second reply promises 100 bytes and delivers five before the connection closes.
    const struct {
        const char* name;
        bool drop;
        const char* reply;
    } cases[] = {
        {"dropped", true, ""},
        {"cut after the status line", true, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"hea"},
        {"not JSON", false, "<html>502 Bad Gateway</html>"},
        {"no header", false, R"({"body":{"method":"useProp"}})"},
    };
    NetTest::LocalHttpServer server;
    std::string reply;
    // The handler holds a reference, so each case can change the text before making its call.
    server.server.Post("/gateway", [&reply](const httplib::Request&, httplib::Response& res) {
        res.set_content(reply, "text/html");
    });
    server.Start();
    std::vector<std::string> pending;
    for (const auto& c : cases) {
        // Without this the wait would return at once on the previous case's entry.
        events.clear();
        // Declared inside the loop so that the server outlives the exchange and is gone before the
        // next case.
        std::unique_ptr<NetTest::DroppingServer> dropping;
        if (c.drop) {
            dropping = std::make_unique<NetTest::DroppingServer>(c.reply);
            Register(dropping->Url("/"));
        } else {
            reply = c.reply;
            Register(server.Url("/"));
        }
        Logic().UseProp(101, 1);
        // Failed calls add up over the cases, so the fourth one expects four entries.
        pending.push_back("useProp");
        RunUntilReported(std::chrono::seconds(15));
        EXPECT_EQ(events, (std::vector<std::string>{"network"})) << c.name;
        EXPECT_EQ(PendingMethods(), pending) << c.name << ": every failed call stays, in order";
    }
}

TEST_F(RealServerTest, ARetryAgainstAServerThatAnswersClearsTheCall) {
    NetTest::LocalHttpServer server;
    int calls = 0;
    std::string lastBody;
    server.server.Post("/gateway", [&](const httplib::Request& req, httplib::Response& res) {
        lastBody = req.body;
        if (++calls == 1) {
            res.status = 500;
            return;
        }
        res.set_content(NetTest::ReplyText("useProp"), "application/json");
    });
    server.Start();
    Register(server.Url("/"));
    Logic().UseProp(101, 1);
    RunUntilReported(std::chrono::seconds(15));
    ASSERT_EQ(events, (std::vector<std::string>{"network"}));
    Sender().RetryRequests([this] { events.push_back("retry-done"); });
    // Drops the earlier "network" so that the wait lasts until the retry's reply, which is when
    // its callback runs.
    events.clear();
    RunUntilReported(std::chrono::seconds(15));
    EXPECT_EQ(events, (std::vector<std::string>{"retry-done"}));
    EXPECT_TRUE(PendingMethods().empty());
    // The stored session was at 5, so the call took 6, and the retry keeps that number and adds
    // flg behind it.
    EXPECT_NE(lastBody.find(R"("st":6,"flg":1})"), std::string::npos) << lastBody;
}

} // namespace
