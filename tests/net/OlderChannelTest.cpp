/*
 * Drives the queue behind HttpRequestTool, and the log and document uploads that go through it,
 * against the fixture's fake transport. Nothing is answered until a test calls Answer or Drop, so
 * a test decides exactly what is still waiting when a reply arrives. Outcomes are gathered as text
 * in the fixture's events and compared in order. Body text and step timing are checked without any
 * exchange, the timing against the pinned clock.
 */
#include "src/net/StorageUpload.h"
#include <string>
#include <vector>

#include "engine/io/Md5.h"
#include "src/app/EventDispatcher.h"
#include "src/net/AnalyticsTool.h"
#include "src/net/HttpRequestTool.h"
#include "src/net/LoginManager.h"
#include "src/net/RequestBodies.h"
#include "src/net/URLConfig.h"
#include "src/storage/StorageManager.h"
#include "src/storage/StorageRecords.h"
#include "tests/net/NetTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// The analytics state is static and would carry over between tests, so it is reset on both sides
// of each one. Both resets run while the fixture's in-memory store is in place: after the base
// SetUp and before the base TearDown.
class OlderChannelTest : public NetTest::Fixture {
protected:
    void SetUp() override {
        NetTest::Fixture::SetUp();
        AnalyticsTool::internal_Reset();
    }
    void TearDown() override {
        AnalyticsTool::internal_Reset();
        NetTest::Fixture::TearDown();
    }
    // A reply is recorded as "A:{}" and an error as "A!HTTP 404", so one list shows both the order
    // and which of the two handlers ran.
    void Send(const std::string& method) {
        HttpRequestTool::SendMessage(
            std::make_unique<Body>(method),
            [this, method](const std::string& reply) { events.push_back(method + ":" + reply); },
            [this, method](const std::string& error) { events.push_back(method + "!" + error); });
    }
};

TEST_F(OlderChannelTest, ABodyCarriesItsNameAndNeverItsMethodOrAddress) {
    GameConfig::Inst().SetServerType(GameConfig::ServerType::Qa);
    GameConfig::Inst().QaServer = "https://qa.example/api/";
    Body body(URLConfig::AppVersion);
    // The address is the current server's base with the name appended, so the server type and
    // QaServer have to be set before the body is built.
    EXPECT_EQ(body.url, "https://qa.example/api/AppUpdate");
    // The whole text is compared, so the order of the members counts, and gameUid has to appear as
    // null instead of being left out.
    EXPECT_EQ(body.ToText(),
              R"({"name":"AppUpdate","pf":"GooglePlay","lang":"EN","appVersion":"1.2.0","gameUid":null})");
    GameConfig::Inst().SetServerType(GameConfig::ServerType::Prod);
    EXPECT_EQ(Body(URLConfig::AppVersion).url, "") << "production has no address of its own";
    EXPECT_EQ(Body(URLConfig::AppVersion, "https://given/").url, "https://given/");
}

TEST_F(OlderChannelTest, AnEmptyBatchWritesLogStrAsNull) {
    EXPECT_EQ(BatchLogBody(Engine::Json::array(), URLConfig::PushBatchLog).ToJson()["logStr"],
              Engine::Json());
    // A batch with entries travels as a string holding JSON text, not as a nested array.
    EXPECT_EQ(BatchLogBody(Engine::Json::array({1}), URLConfig::PushBatchLog).ToJson()["logStr"], "[1]");
}

TEST_F(OlderChannelTest, OneRequestAtATimeInOrderAndTheTwentyFirstWaitingIsDropped) {
    // M0 goes out at once, M1 to M20 fill the twenty waiting places, and M21 finds no room.
    for (int i = 0; i < 22; ++i)
        Send("M" + std::to_string(i));
    EXPECT_EQ(transport.InFlight(), 1u);
    EXPECT_EQ(HttpRequestTool::Inst()->Waiting(), 20u);
    EXPECT_TRUE(log.Contains("need send list cache is full,_cacheMessageList.Count:20"));
    // This refers to an element of the transport's vector, so it is read before the answer below,
    // which adds a call and may move the elements.
    const Engine::HttpRequest& first = transport.Next().request;
    EXPECT_EQ(first.url, "http://127.0.0.1:18088/M0");
    EXPECT_EQ(first.timeoutSeconds, 8.0);
    // Answering M0 sends M1 from within the reply callback; no frame has to be stepped in between.
    transport.Answer(200, R"({"code":0})");
    EXPECT_EQ(Engine::ParseJson(transport.Next().request.body).Value["name"], "M1");
    for (int i = 1; i <= 20; ++i)
        transport.Answer(200, "{}");
    EXPECT_EQ(transport.InFlight(), 0u);
    EXPECT_EQ(events.size(), 21u) << "the dropped packet's handlers never run";
    EXPECT_EQ(events.back(), "M20:{}");
}

TEST_F(OlderChannelTest, CodeMinusTwelveRaisesSessionExpiredAndStillHandsTheReply) {
    int raised = 0;
    EventUtil::EventDispatcher::AddEventListener(HttpRequestTool::SessionExpiredEvent,
                                                 [&](const std::shared_ptr<HttpPacket>&) { ++raised; });
    Send("ConstUpdate");
    transport.Answer(200, R"({"code":-12})");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(events, (Texts{R"(ConstUpdate:{"code":-12})"}));
}

TEST_F(OlderChannelTest, FailuresGoToTheErrorHandlerAndTheQueueGoesOn) {
    Send("A");
    Send("B");
    // A lost connection passes on the transport's own error text, while a bad status with an empty
    // body becomes "HTTP" and the number.
    transport.Drop();
    transport.Answer(404, "");
    EXPECT_EQ(events, (Texts{"A!Connection reset by peer", "B!HTTP 404"}));
    // With no network the error handler runs inside Send and the transport never sees the request,
    // so the call count stays at two.
    SetReach(0);
    Send("C");
    EXPECT_EQ(events.back(), "C!Internet Not Reachable");
    EXPECT_EQ(transport.calls.size(), 2u);
}

TEST_F(OlderChannelTest, AHandlerThatFailsIsReportedToTheErrorHandler) {
    // The exchange itself succeeds; the exception thrown by the success handler is caught and
    // turned into an error text that holds both the reply and the message.
    HttpRequestTool::SendMessage(
        std::make_unique<Body>("X"), [](const std::string&) { throw std::runtime_error("bad"); },
        [this](const std::string& error) { events.push_back(error); });
    transport.Answer(200, "{}");
    EXPECT_EQ(events, (Texts{"http receive data:{},but error occour in sucess handler:bad"}));
}

TEST_F(OlderChannelTest, ALogLineAddedDuringAnUploadStaysAndAnEmptyBatchDeletesTheKey) {
    AnalyticsTool::Analytics("first", "{}");
    EXPECT_TRUE(AnalyticsTool::IsPushingLog());
    AnalyticsTool::Analytics("second", "{\"a\":1}");
    EXPECT_EQ(transport.calls.size(), 1u) << "one upload at a time";
    const Engine::Json sent = Engine::ParseJson(transport.Next().request.body).Value;
    EXPECT_EQ(sent["logStr"], R"([{"event_name":"first","event_data":"{}"}])");
    // Success removes just the entries that were sent, so "second", added while the upload was in
    // flight, is still cached.
    transport.Answer(200, "{}");
    EXPECT_EQ(AnalyticsTool::CachedBatch().dump(), R"([{"event_name":"second","event_data":"{\"a\":1}"}])");
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(AnalyticsTool::BatchLogCacheKey));

    AnalyticsTool::PushBatchLog();
    transport.Drop();
    EXPECT_EQ(AnalyticsTool::CachedBatch().size(), 1u) << "a failed upload keeps the batch";
    AnalyticsTool::PushBatchLog();
    transport.Answer(200, "{}");
    EXPECT_TRUE(AnalyticsTool::CachedBatch().empty());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AnalyticsTool::BatchLogCacheKey));
}

TEST_F(OlderChannelTest, TheFirstStepRecordsZeroAndTheNextTheMillisecondsSince) {
    LoginManager& login = *LoginManager::Inst();
    login.RecordStepTime("Start");
    // At 10,000 ticks to the millisecond, 12,345,678 ticks make 1234.5678 ms.
    Engine::WallClock::SetFixedUtcTicks(kUtc * Engine::WallClock::TicksPerSecond + 12'345'678);
    login.RecordStepTime("Tables");
    // The clock has not moved since "Tables", so this entry is "0".
    login.RecordStepTime("Start");
    EXPECT_EQ(login.InitStepCostTime().GetOr("Tables", ""), "1234.5678");
    EXPECT_EQ(login.InitStepCostTime().GetOr("Start", ""), "0") << "a step recorded twice keeps the later";
    EXPECT_FALSE(login.isLoginFinished());
}

} // namespace

namespace {

class DocumentUploadTest : public NetTest::Fixture {};

TEST_F(DocumentUploadTest, TheStorageManagersUploadGoesThroughTheOlderChannelSigned) {
    // The environment belongs to the whole process, so the variable is removed again once the
    // request has been built.
    setenv("LANTERVALE_PLAYDATA_SALT", "k9", 1);
    Net::ConnectStorageUpload();
    auto& storage = *Framework::Storage::StorageManager::Inst();
    storage.Init();
    storage.GetStorage<Framework::Storage::StorageAccountInfo>().Uid(std::string("100234"));
    storage.SaveToRemote(7);
    unsetenv("LANTERVALE_PLAYDATA_SALT");
    // The lock is held from SaveToRemote until the reply arrives.
    EXPECT_TRUE(storage.syncLock);
    const Engine::HttpRequest& request = transport.Next().request;
    EXPECT_EQ(request.url, "http://127.0.0.1:18088/PushUserData");
    const Engine::Json sent = Engine::ParseJson(request.body).Value;
    const std::string document = sent["playdata"];
    // The document is sent as a string, and the signature is the MD5 of the salt followed by that
    // same string, so both sides must use identical bytes.
    EXPECT_EQ(document, storage.getJson());
    EXPECT_EQ(sent["sign"], Engine::Md5::Hex("k9" + document));
    EXPECT_EQ(sent["gameUid"], "100234");
    transport.Answer(200, R"({"code":0})");
    EXPECT_FALSE(storage.syncLock);
    // The version becomes the 7 given to SaveToRemote once the server has accepted the upload.
    EXPECT_EQ(storage.lastSavedRemoteVersion, 7u);
}

} // namespace
