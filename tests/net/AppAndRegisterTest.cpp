/*
 * Runs the start-up information fetch and the device registration over a test transport that
 * records each request and holds it until the test answers or drops it. A test starts a call,
 * reads the recorded request, feeds a reply, then compares the callback or the published action,
 * the singleton's state and the text in the preference store. Clock and stored preferences come
 * from the shared fixture, so expected times and ids are fixed values.
 */
#include <any>
#include <string>
#include <vector>

#include "engine/io/Base64.h"
#include "src/app/ActionBus.h"
#include "src/net/AppLogic.h"
#include "src/net/RegisterLogic.h"
#include "tests/net/NetTestSupport.h"

namespace {

class AppLogicTest : public NetTest::Fixture {};

TEST_F(AppLogicTest, AFirstRunOffersGuestLoginUntilTheReplySaysOtherwise) {
    AppLogic& app = *AppLogic::Inst();
    EXPECT_TRUE(app.HasGuestLogin());
    bool called = false;
    app.FetchInfo([&] { called = true; });
    const Engine::HttpRequest& request = transport.Next().request;
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, "http://127.0.0.1:18088/app?pf=android&version=1.2.0&pkg=");
    EXPECT_EQ(request.timeoutSeconds, 3.0);
    EXPECT_FALSE(called);
    transport.Answer(200, R"({"taptapLoginOnly":true,"allowGuestLogin":true,"appleCommitVersion":true})");
    EXPECT_TRUE(called);
    // The reply allows guest login, but taptapLoginOnly is true as well and takes precedence, so
    // the answer flips from the first-run true to false.
    EXPECT_FALSE(app.HasGuestLogin());
    EXPECT_TRUE(app.IsTapTapOnly());
    EXPECT_TRUE(app.IsAppleCommit());
    // The stored text is written from the model, not copied from the reply: the members come in
    // another order and updateTime is added from the device clock. The whole string is compared,
    // so a reordered or new member breaks this check.
    EXPECT_EQ(
        Engine::PlayerPrefs::GetString(AppLogic::StorageKey),
        R"({"allowGuestLogin":true,"taptapLoginOnly":true,"appleCommitVersion":true,"updateTime":1800000000})");
}

TEST_F(AppLogicTest, TheInformationAnswersForTwoHoursAndIsFetchedOneSecondLater) {
    AppLogic& app = *AppLogic::Inst();
    app.FetchInfo({});
    transport.Answer(200, R"({"allowGuestLogin":false})");
    // The limit is inclusive: at an age of 7200 seconds the record still answers, at 7201 a
    // request goes out.
    const struct {
        int64_t age;
        bool fetches;
    } cases[] = {{1, false}, {7200, false}, {7201, true}};
    for (const auto& c : cases) {
        transport.calls.clear();
        // Ages count from kUtc, when the first reply was stored, and not from the previous pass.
        SetUtc(kUtc + c.age);
        bool called = false;
        app.FetchInfo([&] { called = true; });
        EXPECT_EQ(transport.calls.size(), c.fetches ? 1u : 0u) << c.age;
        // A fresh record runs the callback before FetchInfo returns. When a request is sent the
        // callback waits for a reply, which this test doesn't give, so the two outcomes are
        // opposites.
        EXPECT_EQ(called, !c.fetches) << c.age;
    }
}

TEST_F(AppLogicTest, AFailedOrUnreadableFetchStillCallsBackAndKeepsTheRecord) {
    AppLogic& app = *AppLogic::Inst();
    // Four ways to fail: a server error, text that isn't JSON, a dropped connection, and valid
    // JSON that is an array instead of an object.
    const struct {
        int status;
        const char* body;
        bool drop;
    } cases[] = {{500, "", false}, {200, "not json", false}, {0, "", true}, {200, "[1,2]", false}};
    for (const auto& c : cases) {
        bool called = false;
        app.FetchInfo([&] { called = true; });
        if (c.drop)
            transport.Drop();
        else
            transport.Answer(c.status, c.body);
        EXPECT_TRUE(called) << c.body;
        EXPECT_TRUE(app.HasGuestLogin()) << c.body;
        // An UpdateTime of 0 leaves the record stale. Without that the next pass would send no
        // request, and there would be nothing to answer.
        EXPECT_EQ(app.model.UpdateTime, 0) << "the next fetch tries again";
        EXPECT_TRUE(log.Contains("app info error!"));
    }
}

class RegisterLogicTest : public NetTest::Fixture {
protected:
    void SetUp() override {
        NetTest::Fixture::SetUp();
        ActionBus::Inst()->Bind(ActionBus::Handler([this](const ActionPayloadVo& payload) {
            std::string text = payload.Name;
            // The pointer form of any_cast gives null when the payload holds no string, so a
            // success is recorded as the bare name and a failure as name, colon and error text.
            if (const std::string* data = std::any_cast<std::string>(&payload.Data)) text += ":" + *data;
            events.push_back(text);
        }));
        StartScene(0, "");
    }
};

TEST_F(RegisterLogicTest, TheInfoIsBase64SentUnescapedWithPlusAndSlash) {
    LocalModel local;
    // The punctuation in this id makes the Base64 text contain both + and /. URL escaping would
    // turn them into %2B and %2F and break the comparison.
    local.UserObjectId = "user>>??~~";
    local.Platform = "taptap";
    RegisterLogic::Inst()->DoRegisterUser(local);
    const std::string url = transport.Next().request.url;
    EXPECT_EQ(url, "http://127.0.0.1:18088/reg?info=eyJzayI6InVzZXI+Pj8/"
                   "fn4iLCJwZiI6ImFuZHJvaWQiLCJ2ZXJzaW9uIjoiMS4yLjAiLCJ2YyI6MTIs"
                   "InBrZyI6IiIsIm9zVmVyIjoiRGViaWFuIDEyIiwidXBmIjoidGFwdGFwIn0=");
    // The first = in the URL is the one after info, so the cut keeps the padding = at the end of
    // the Base64 text.
    EXPECT_EQ(
        Engine::Base64::DecodeText(url.substr(url.find('=') + 1)).value_or(""),
        R"({"sk":"user>>??~~","pf":"android","version":"1.2.0","vc":12,"pkg":"","osVer":"Debian 12","upf":"taptap"})");
    EXPECT_EQ(transport.Next().request.timeoutSeconds, 3.0);
}

TEST_F(RegisterLogicTest, WithoutAPlatformSignInTheDeviceIdGoesWithNullPlatform) {
    RegisterLogic::Inst()->DoRegisterUser(LocalModel{});
    const std::string url = transport.Next().request.url;
    // The upf member is still written, as a JSON null rather than an empty string.
    EXPECT_EQ(
        Engine::Base64::DecodeText(url.substr(url.find('=') + 1)).value_or(""),
        R"({"sk":"device-1","pf":"android","version":"1.2.0","vc":12,"pkg":"","osVer":"Debian 12","upf":null})");
}

TEST_F(RegisterLogicTest, ARegisteredDeviceHandsItsIdToTheGateway) {
    RegisterLogic& reg = *RegisterLogic::Inst();
    reg.DoRegisterUser(LocalModel{});
    // This id doesn't fit in 32 bits; cut down to them it would read 705032705.
    transport.Answer(200, R"({"uid":5000000001,"isNew":true})");
    EXPECT_EQ(events, (std::vector<std::string>{"UserRegister"}));
    EXPECT_TRUE(reg.IsLocalOldUser());
    EXPECT_EQ(reg.model.UserId, 5'000'000'001) << "read as 64-bit";
    EXPECT_EQ(Sender().uid, 5'000'000'001);
    EXPECT_EQ(Sender().sessionKey, "device-1");
    EXPECT_EQ(Sender().url, "http://127.0.0.1:18088/gateway");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(RegisterLogic::StorageKey),
              R"({"snsLogin":false,"newbieFlag":0,"userId":5000000001,"sessionKey":"device-1"})");
}

TEST_F(RegisterLogicTest, ARefusedOrUnreadableRegistrationIsAFailureAndStoresNothing) {
    // The uid must be a positive JSON number: zero, a negative, a missing member and the string
    // "12" are all refused, as are a page that isn't JSON and a 503.
    const struct {
        int status;
        const char* body;
    } cases[] = {{200, R"({"uid":0})"},      {200, R"({"uid":-3})"},   {200, "<html>"},
                 {200, R"({"isNew":true})"}, {200, R"({"uid":"12"})"}, {503, ""}};
    for (const auto& c : cases) {
        events.clear();
        RegisterLogic::Inst()->DoRegisterUser(LocalModel{});
        transport.Answer(c.status, c.body);
        ASSERT_EQ(events.size(), 1u) << c.body;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(events[0].rfind("UserRegister:", 0), 0u) << "the action carries the error: " << c.body;
        EXPECT_FALSE(RegisterLogic::Inst()->IsLocalOldUser()) << c.body;
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(RegisterLogic::StorageKey)) << c.body;
        EXPECT_TRUE(log.Contains("register error!"));
    }
}

TEST_F(RegisterLogicTest, AStoredRegistrationIsHandedToTheSenderAtInit) {
    // No registration call or reply follows, so the 77 and obj-1 found in the sender can only come
    // from this stored text.
    Engine::PlayerPrefs::SetString(RegisterLogic::StorageKey, R"({"userId":77,"sessionKey":"obj-1"})");
    RegisterLogic& reg = *RegisterLogic::Inst();
    EXPECT_EQ(Sender().uid, 77);
    EXPECT_EQ(Sender().sessionKey, "obj-1");
    EXPECT_EQ(reg.regUrl, "http://127.0.0.1:18088/reg");
}

} // namespace
