/*
 * Drives HttpClient against servers on the local machine and checks replies, time-outs,
 * cancellation, downloads to a file and refused requests. The fixture starts a server with fixed
 * routes and gives each test a folder of its own, and the client is a service of the fixture's
 * Runtime. Sending only registers a request: callbacks run from a later Step, where Step(true)
 * waits for the replies and Step(false) returns at once. Exchange wraps the blocking form for
 * tests that need one reply, and StepUntil repeats the other form until a condition holds.
 * Callbacks capture locals by reference, so those locals must outlive the steps that may run them.
 */
#include <gtest/gtest.h>
#include <strings.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"
#include "support/LocalHttpServer.h"

using namespace Engine;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

std::string HeaderOf(const HttpResponse& r, const std::string& name) {
    // Header names are compared without regard to case, as HTTP defines them. The first match
    // wins, and a missing header looks the same as one with an empty value.
    for (const auto& [k, v] : r.headers)
        if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
    return {};
}

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class HttpClientTest : public ::testing::Test {
protected:
    // All routes are registered before the server starts. The folder is cleared first as well as
    // afterwards, so leftovers of a run that was cut short cannot affect a test that checks for
    // absent files.
    void SetUp() override {
        srv.server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Reply", "yes");
            res.set_content("GET " + req.get_header_value("X-Token"), "text/plain");
        });
        srv.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Reply", "yes");
            res.set_content("POST " + req.get_header_value("Content-Type") + " " +
                                req.get_header_value("X-Token") + " " + req.body,
                            "text/plain");
        });
        srv.server.Get("/digits", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("0123456789", "text/plain");
        });
        srv.server.Get("/slow", [this](const httplib::Request& req, httplib::Response& res) {
            // Tests choose the delay through the ms parameter so that it falls clearly before or
            // after their own time limit; without the parameter the route takes 2000 ms.
            int ms = req.has_param("ms") ? std::stoi(req.get_param_value("ms")) : 2000;
            srv.Pause(std::chrono::milliseconds(ms));
            res.set_content("late", "text/plain");
        });
        srv.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        srv.server.Get("/big", [](const httplib::Request& req, httplib::Response& res) {
            // The bytes parameter is required here, as stoul throws on an empty string.
            size_t size = std::stoul(req.get_param_value("bytes"));
            // Sent in fragments without a length up front, as a large download arrives.
            res.set_chunked_content_provider(
                "application/octet-stream", [size](size_t offset, httplib::DataSink& sink) {
                    if (offset >= size) {
                        sink.done();
                        return true;
                    }
                    // Each call sends at most 16 KiB, and the last one only what is left, so the
                    // total comes to exactly size bytes.
                    std::string chunk(std::min<size_t>(16 * 1024, size - offset), '\0');
                    // Each letter depends on its absolute offset, not on its place in the
                    // fragment: offset 0 is 'a', 25 is 'z' and 26 is 'a' again. A lost or
                    // misplaced fragment would then change the bytes that follow it.
                    for (size_t i = 0; i < chunk.size(); ++i)
                        chunk[i] = static_cast<char>('a' + (offset + i) % 26);
                    sink.write(chunk.data(), chunk.size());
                    return true;
                });
        });
        srv.Start();
        // The process id and the test name keep tests that run at the same time apart. A
        // parameterised test's name contains a slash, which makes this a nested path and is why
        // create_directories is used below.
        dir = std::filesystem::temp_directory_path() /
              ("lv_http_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    HttpClient& Client() { return rt.Service<HttpClient>(); }

    // Steps without blocking (as a windowed frame does) until `done` or two seconds of wall time.
    template <class Pred> bool StepUntil(Pred done, std::chrono::milliseconds limit = 2000ms) {
        // The limit is counted on the steady clock, so it does not depend on the runtime's virtual
        // time.
        auto end = Clock::now() + limit;
        while (!done() && Clock::now() < end) {
            Client().Step(false);
            std::this_thread::sleep_for(1ms);
        }
        // Asks once more, so a condition met by the very last step still counts; running out of
        // time gives false and no test failure by itself.
        return done();
    }

    // One request through a blocking step; the reply it got.
    HttpResponse Exchange(HttpRequest request) {
        std::optional<HttpResponse> got;
        Client().Send(std::move(request), [&](const HttpResponse& r) { got = r; });
        Client().Step(true);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A missing reply is therefore recorded as a failure and the caller goes
        // on with an empty response.
        EXPECT_TRUE(got.has_value()) << "a blocking step ends with every reply in";
        return got.value_or(HttpResponse{});
    }

    // The server outlives the client, so the client's kept-alive connections close before the
    // server waits for them.
    NetTest::LocalHttpServer srv;
    Runtime rt;
    std::filesystem::path dir;
};

struct RoundTripCase {
    const char* name;
    const char* method;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string expectedBody;
};
// GoogleTest finds this overload by argument lookup and shows the short name in its messages
// instead of dumping the bytes of the case. The other PrintTo functions below serve the same end.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpRoundTrip : public HttpClientTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(HttpRoundTrip, CarriesHeadersAndBodyBothWays) {
    const auto& c = GetParam();
    HttpRequest req;
    req.method = c.method;
    req.url = srv.Url("/echo");
    req.headers = c.headers;
    req.body = c.body;
    HttpResponse r = Exchange(req);
    EXPECT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, c.expectedBody);
    EXPECT_EQ(HeaderOf(r, "X-Reply"), "yes");
    // Compared with the length of the expected body, so the header as the client hands it on must
    // agree with the bytes it delivered.
    EXPECT_EQ(HeaderOf(r, "Content-Length"), std::to_string(c.expectedBody.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Methods, HttpRoundTrip,
    ::testing::Values(RoundTripCase{"Get", "GET", "", {{"X-Token", "abc"}}, "GET abc"},
                      RoundTripCase{"PostJson",
                                    "POST",
                                    R"({"body":{"method":"login"}})",
                                    {{"Content-Type", "application/json"}, {"X-Token", "k1"}},
                                    R"(POST application/json k1 {"body":{"method":"login"}})"},
                      // Large enough that a client would otherwise wait for "100 Continue".
                      RoundTripCase{"PostLargeBody",
                                    "POST",
                                    std::string(5000, 'x'),
                                    {{"Content-Type", "application/msgpack"}, {"X-Token", "k2"}},
                                    "POST application/msgpack k2 " + std::string(5000, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, HeadReturnsHeadersWithoutBody) {
    HttpRequest req;
    req.method = "HEAD";
    req.url = srv.Url("/digits");
    HttpResponse r = Exchange(req);
    EXPECT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.body.empty());
    // The length describes the body a GET would have brought, the ten digits, although none of
    // them is sent for HEAD.
    EXPECT_EQ(HeaderOf(r, "Content-Length"), "10");
}

TEST_F(HttpClientTest, ErrorStatusIsACompletedExchangeNotATransportFailure) {
    HttpRequest req;
    req.url = srv.Url("/missing");
    HttpResponse r = Exchange(req);
    EXPECT_EQ(r.status, 404);
    // A 404 shows the split between the two kinds of failure: status is set and error stays empty,
    // yet Ok() is false. Code that tests only error would take this reply for a success.
    EXPECT_TRUE(r.error.empty());
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.body, "no such thing");
}

TEST_F(HttpClientTest, TimeOutIsMeasuredOnTheWallClock) {
    HttpRequest req;
    req.url = srv.Url("/slow?ms=3000");
    // Well below the 3 seconds the route takes, so the reply cannot arrive first and the request
    // can end only through its time-out.
    req.timeoutSeconds = 0.5;
    std::optional<HttpResponse> got;
    auto start = Clock::now();
    Client().Send(req, [&](const HttpResponse& r) { got = r; });
    // Frames of a whole virtual minute each: only wall time may end the request.
    Client().SetWaitForReplies(false);
    // The loop has its own two-second bound, so a client that never times out fails the assertion
    // below instead of hanging the test.
    while (!got && Clock::now() - start < 2s) {
        rt.Step(60.0, rt.VirtualRealtime() + 60.0);
        std::this_thread::sleep_for(2ms);
    }
    double waited = std::chrono::duration<double>(Clock::now() - start).count();
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->timedOut);
    EXPECT_FALSE(got->error.empty());
    EXPECT_EQ(got->status, 0);
    // The lower bound sits a little under 0.5 to allow for timer rounding. It is the check that
    // fails if virtual time is used, since the first frame alone advances that by 60 seconds.
    EXPECT_GE(waited, 0.45);
    EXPECT_LT(waited, 1.5);
}

TEST_F(HttpClientTest, VirtualTimeRacingAheadDoesNotEndARequest) {
    HttpRequest req;
    req.url = srv.Url("/slow?ms=150");
    // The route answers after 150 ms of real time, well inside this second, while a single frame
    // below already moves virtual time 100 seconds ahead.
    req.timeoutSeconds = 1.0;
    std::optional<HttpResponse> got;
    Client().Send(req, [&](const HttpResponse& r) { got = r; });
    auto start = Clock::now();
    while (!got && Clock::now() - start < 3s)
        rt.Step(100.0, rt.VirtualRealtime() + 100.0); // thousands of virtual seconds go by
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->Ok()) << got->error;
    EXPECT_EQ(got->body, "late");
}

TEST_F(HttpClientTest, BlockingStepWaitsForTheReplyBeforeTheFrameEnds) {
    HttpRequest req;
    req.url = srv.Url("/slow?ms=300");
    std::optional<HttpResponse> got;
    Client().Send(req, [&](const HttpResponse& r) { got = r; });
    // Gets the request under way and comes back while the server is still pausing, so the blocking
    // step that follows has to wait for a reply already on its way.
    Client().Step(false);
    EXPECT_FALSE(got.has_value()) << "a windowed frame does not wait";
    auto start = Clock::now();
    Client().Step(true);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->body, "late");
    // Less than the route's 300 ms, because part of the delay has already passed between the first
    // step and the moment the clock is read.
    EXPECT_GE(std::chrono::duration<double>(Clock::now() - start).count(), 0.2);
    EXPECT_EQ(Client().InFlight(), 0u);
}

struct DropCase {
    const char* name;
    std::string reply; // what the server writes before it closes
};
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpDroppedConnection : public HttpClientTest, public ::testing::WithParamInterface<DropCase> {};

// All cases must end as transport failures with an error text, and quickly enough not to be
// reported as time-outs: the connection closes long before the 3 seconds allowed.
TEST_P(HttpDroppedConnection, FailsWithoutABody) {
    NetTest::DroppingServer dropping(GetParam().reply);
    HttpRequest req;
    req.method = "POST";
    req.url = dropping.Url("/gateway");
    req.body = "{}";
    req.timeoutSeconds = 3;
    HttpResponse r = Exchange(req);
    EXPECT_FALSE(r.Ok());
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(r.timedOut);
    EXPECT_TRUE(r.body.empty()) << "a half-read body is not handed on";
}

// The cases cut the reply at three stages. In the middle one the header promises 100 bytes and
// only the 10 of {"header": arrive, so a client that ignored the length would take the fragment
// for a full body.
INSTANTIATE_TEST_SUITE_P(
    Server, HttpDroppedConnection,
    ::testing::Values(DropCase{"ClosedBeforeAnyReply", ""},
                      DropCase{"ClosedInsideTheBody",
                               "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"header\":"},
                      DropCase{"ClosedInsideTheHeaders", "HTTP/1.1 200 OK\r\nContent-Le"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, ConnectionRefusedIsATransportFailure) {
    // The port number is copied out before the inner block ends. The server that held it is then
    // destroyed, which leaves a port that was just in use but has no listener, and the connection
    // is refused.
    int port = 0;
    {
        NetTest::DroppingServer closed("");
        port = closed.port;
    }
    HttpRequest req;
    req.url = "http://127.0.0.1:" + std::to_string(port) + "/";
    HttpResponse r = Exchange(req);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}

struct RangeCase {
    // Both ends are inclusive, as in an HTTP Range header, so 2 to 5 yields four bytes and 0 to 0
    // yields one. A last of -1 leaves the end open: 7 to -1 yields "789".
    int64_t first, last;
    const char* expected;
};

TEST_F(HttpClientTest, RangeRequestsReturnTheAskedBytes) {
    for (RangeCase c : {RangeCase{2, 5, "2345"}, RangeCase{7, -1, "789"}, RangeCase{0, 0, "0"}}) {
        HttpRequest req;
        req.url = srv.Url("/digits");
        req.rangeFirst = c.first;
        req.rangeLast = c.last;
        HttpResponse r = Exchange(req);
        EXPECT_EQ(r.status, 206) << c.first << "-" << c.last;
        EXPECT_EQ(r.body, c.expected) << c.first << "-" << c.last;
    }
}

TEST_F(HttpClientTest, BodyStreamsToFileInFragmentsWithProgress) {
    // 1 MiB, which the route sends in 64 fragments of 16 KiB, enough for progress to be reported
    // along the way.
    const size_t size = 1 << 20;
    const auto target = dir / "bundle.bin";
    HttpRequest req;
    req.url = srv.Url("/big?bytes=" + std::to_string(size));
    req.bodyFile = target.string();
    std::optional<HttpResponse> got;
    std::vector<int64_t> seen;
    Client().Send(
        req, [&](const HttpResponse& r) { got = r; },
        [&](int64_t received, int64_t) { seen.push_back(received); });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }, 5000ms));
    EXPECT_TRUE(got->Ok()) << got->error;
    EXPECT_TRUE(got->body.empty()) << "a streamed body is not kept in memory";
    std::string data = ReadFile(target);
    ASSERT_EQ(data.size(), size);
    EXPECT_EQ(data[0], 'a');
    // The last offset is 1048575, which leaves 21 when divided by 26, so the file must end in 'v'.
    EXPECT_EQ(data[size - 1], static_cast<char>('a' + (size - 1) % 26));
    // The temporary name beside the target must be gone once the request has completed.
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".part"));
    ASSERT_FALSE(seen.empty());
    // Progress may repeat a value but must not go back, and its last report has to equal the full
    // size.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), static_cast<int64_t>(size));
}

TEST_F(HttpClientTest, FailedDownloadLeavesTheEarlierFileAlone) {
    const auto target = dir / "kept.bin";
    std::ofstream(target) << "what the player had";
    NetTest::DroppingServer dropping("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\npartial bytes");
    // Two different failures must both spare the old file: the first connection closes after 13 of
    // the promised 1000 bytes, and the second is a complete 404 whose body must not be stored as
    // the download.
    for (std::string url : {dropping.Url("/file"), srv.Url("/missing")}) {
        HttpRequest req;
        req.url = url;
        req.bodyFile = target.string();
        HttpResponse r = Exchange(req);
        EXPECT_FALSE(r.Ok()) << url;
        EXPECT_EQ(ReadFile(target), "what the player had") << url;
        EXPECT_FALSE(std::filesystem::exists(target.string() + ".part")) << url;
    }
}

TEST_F(HttpClientTest, BodyFileThatCannotBeWrittenFails) {
    HttpRequest req;
    req.url = srv.Url("/digits");
    // The parent folder is deliberately not created, so the file cannot be opened even though the
    // server would answer the request normally.
    req.bodyFile = (dir / "no-such-folder" / "x.bin").string();
    HttpResponse r = Exchange(req);
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.error.find("body file"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, ReplyLargerThanTheLimitFails) {
    // The route sends its 4096 bytes without announcing a length, so the client cannot refuse the
    // reply from its headers and has to count what it receives.
    Client().SetMaxBodyBytes(1024);
    HttpRequest req;
    req.url = srv.Url("/big?bytes=4096");
    HttpResponse r = Exchange(req);
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.error.find("too large"), std::string::npos) << r.error;
    EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
    bool called = false;
    HttpRequest req;
    req.url = srv.Url("/slow?ms=200");
    req.bodyFile = (dir / "cancelled.bin").string();
    // The response and progress callbacks set the same flag, so a progress report after the cancel
    // fails the test just as a reply would.
    uint64_t id = Client().Send(
        req, [&](const HttpResponse&) { called = true; }, [&](int64_t, int64_t) { called = true; });
    // Puts the request under way first, so that the cancel has to stop a running transfer and not
    // merely drop one that is still waiting.
    Client().Step(false);
    Client().Cancel(id);
    EXPECT_EQ(Client().InFlight(), 0u);
    // The condition is never true, so this steps for the full 400 ms, past the moment at 200 ms
    // when the route would have replied.
    StepUntil([] { return false; }, 400ms);
    EXPECT_FALSE(called);
    EXPECT_FALSE(std::filesystem::exists(req.bodyFile + ".part"));
    Client().Cancel(id); // a second cancel is harmless
}

TEST_F(HttpClientTest, RequestCancelledByAnEarlierReplyOfTheSameFrameStaysSilent) {
    // Both replies come in during one blocking step; the first one's handler cancels the second.
    uint64_t second = 0;
    int firstCalls = 0, secondCalls = 0;
    HttpRequest a, b;
    a.url = srv.Url("/digits");
    // The 50 ms delay makes the /digits reply come first, which the test depends on for the order
    // of the two handlers.
    b.url = srv.Url("/slow?ms=50");
    Client().Send(a, [&](const HttpResponse&) {
        ++firstCalls;
        Client().Cancel(second);
    });
    second = Client().Send(b, [&](const HttpResponse&) { ++secondCalls; });
    Client().Step(true);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(Client().InFlight(), 0u);
}

TEST_F(HttpClientTest, RequestSentFromACallbackGoesOutOnTheNextStep) {
    std::vector<std::string> bodies;
    HttpRequest req;
    req.url = srv.Url("/digits");
    Client().Send(req, [&](const HttpResponse& r) {
        bodies.push_back(r.body);
        HttpRequest again;
        again.url = srv.Url("/echo");
        Client().Send(again, [&](const HttpResponse& r2) { bodies.push_back(r2.body); });
    });
    Client().Step(true);
    // The inner request was accepted but did not run within the same blocking step. Otherwise a
    // handler that keeps sending could hold one step open without end.
    EXPECT_EQ(bodies, std::vector<std::string>{"0123456789"});
    EXPECT_EQ(Client().InFlight(), 1u);
    Client().Step(true);
    // No token header is sent, so /echo answers with "GET " and nothing after the space.
    EXPECT_EQ(bodies, (std::vector<std::string>{"0123456789", "GET "}));
}

struct RefusedCase {
    const char* name;
    HttpRequest request;
    // A fragment to look for in the error text, specific enough to show which check turned the
    // request down.
    const char* reason;
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

HttpRequest Make(std::string url, std::string method = "GET") {
    HttpRequest r;
    r.url = std::move(url);
    r.method = std::move(method);
    return r;
}

class HttpRefused : public HttpClientTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(HttpRefused, AnswersFromTheNextStepNeverFromSend) {
    bool called = false;
    std::optional<HttpResponse> got;
    HttpRequest req = GetParam().request;
    // The server's port is not known when the parameter list is built, so cases that are not about
    // the address leave it empty and get a working one here. Only the faulty part of the request
    // can then cause the refusal.
    if (req.url.empty()) req.url = srv.Url("/digits");
    Client().Send(req, [&](const HttpResponse& r) {
        called = true;
        got = r;
    });
    // A refusal must not call back from inside Send, so callers can finish their own bookkeeping
    // first. Until the next step the request counts as in flight like any other.
    EXPECT_FALSE(called);
    EXPECT_EQ(Client().InFlight(), 1u);
    // A step that does not wait is enough, since a refused request has no server reply to wait
    // for.
    Client().Step(false);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->status, 0);
    EXPECT_NE(got->error.find(GetParam().reason), std::string::npos) << got->error;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, HttpRefused,
    ::testing::Values(RefusedCase{"FileScheme", Make("file:///etc/passwd"), "not an http"},
                      RefusedCase{"OtherScheme", Make("ftp://127.0.0.1/"), "not an http"},
                      RefusedCase{"LineBreakInUrl", Make("http://127.0.0.1/\r\nX: y"), "not an http"},
                      RefusedCase{"OtherMethod", Make("", "PUT"), "unsupported method"},
                      RefusedCase{"HeaderInjection",
                                  [] {
                                      HttpRequest r;
                                      // The line break inside the value would end the header and
                                      // begin a second one, X-B, if it were written out as it
                                      // stands.
                                      r.headers = {{"X-A", "1\r\nX-B: 2"}};
                                      return r;
                                  }(),
                                  "bad request header"},
                      RefusedCase{"NegativeTimeOut",
                                  [] {
                                      HttpRequest r;
                                      r.timeoutSeconds = -1;
                                      return r;
                                  }(),
                                  "bad time-out"},
                      RefusedCase{"BackwardRange",
                                  [] {
                                      HttpRequest r;
                                      // The range starts at 5 and ends at 2. Since only -1 leaves
                                      // the end open, 2 is taken as a real end that lies before
                                      // the start.
                                      r.rangeFirst = 5;
                                      r.rangeLast = 2;
                                      return r;
                                  }(),
                                  "bad byte range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, SwitchedOfflineEveryRequestFails) {
    Network::SetOffline(true);
    EXPECT_EQ(Network::Reachability(), NetworkReachability::NotReachable);
    HttpRequest req;
    req.url = srv.Url("/digits");
    HttpResponse r = Exchange(req);
    // The switch is set through the class and not through this test's client, so it is put back
    // before the checks to keep later tests online.
    Network::SetOffline(std::nullopt);
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.error.find("switched off"), std::string::npos);
}

TEST_F(HttpClientTest, ClientEndingWithTheRuntimeCallsNothingBack) {
    // Declared outside the inner block, so it is still there to be read after the runtime is gone.
    bool called = false;
    {
        Runtime other;
        HttpRequest req;
        req.url = srv.Url("/slow?ms=100");
        other.Service<HttpClient>().Send(req, [&](const HttpResponse&) { called = true; });
        // Starts the exchange without waiting, so the runtime is destroyed at the end of the block
        // while the 100 ms reply is still outstanding. Teardown must drop the handler and not call
        // it with a failure.
        other.Service<HttpClient>().Step(false);
    }
    EXPECT_FALSE(called);
}

} // namespace
