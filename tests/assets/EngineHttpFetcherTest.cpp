/*
 * Runs web file requests against a local HTTP server through the engine's client. Installing the
 * fetcher routes HTTP locators to that client; a request then finishes during a stepped frame,
 * carrying either its data or an error text.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "src/assets/EngineHttpFetcher.h"
#include "src/assets/WebFileRequest.h"
#include "support/LocalHttpServer.h"

using Framework::Asset::WebFileRequest;

namespace {

class EngineHttpFetcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        srv.server.Get("/bundle", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(300000, 'b'), "application/octet-stream");
        });
        srv.server.Get("/gone", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        srv.Start();
        Framework::Asset::InstallEngineHttpFetcher();
    }
    // The fetcher is static state that outlives the fixture, so it is cleared here; otherwise a
    // later test in the same process would still find an HTTP client.
    void TearDown() override { WebFileRequest::SetHttpFetcher({}); }

    // Members are destroyed in reverse order, so declaring the server first makes the runtime, and
    // its client with it, go away before the server.
    NetTest::LocalHttpServer srv; // outlives the client's kept-alive connections
    Engine::Runtime rt;
};

TEST_F(EngineHttpFetcherTest, HttpLocatorIsFetchedByTheEngineClient) {
    auto request = WebFileRequest::Get(srv.Url("/bundle"));
    EXPECT_FALSE(request->IsDone()) << "the body arrives on a later frame";
    // With waiting on, a stepped frame holds until the reply is in, so one frame is enough and the
    // test does not depend on timing.
    rt.Service<Engine::HttpClient>().SetWaitForReplies(true);
    rt.StepFrames(1);
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->Error().empty()) << request->Error();
    EXPECT_EQ(request->Data().size(), 300000u);
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
}

TEST_F(EngineHttpFetcherTest, ErrorStatusAndRefusedConnectionFailTheRequest) {
    rt.Service<Engine::HttpClient>().SetWaitForReplies(true);
    auto missing = WebFileRequest::Get(srv.Url("/gone"));
    rt.StepFrames(1);
    ASSERT_TRUE(missing->IsDone());
    EXPECT_NE(missing->Error().find("404"), std::string::npos) << missing->Error();
    EXPECT_TRUE(missing->Data().empty());

    // Nothing is expected to listen on this port, so the connection itself fails and there is no
    // status code to look for, just a non-empty error.
    auto refused = WebFileRequest::Get("http://127.0.0.1:1/x");
    rt.StepFrames(1);
    ASSERT_TRUE(refused->IsDone());
    EXPECT_FALSE(refused->Error().empty());
}

} // namespace
