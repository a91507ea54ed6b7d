/*
 * Pins the exact bytes of the gateway calls and the client's reaction to the replies. Most tests
 * log in first through LoggedIn, which sets the user key, the call number st and the server clock,
 * then make a call, read the recorded request and answer it by hand. Results show up in the
 * callback, in the panel entries collected in events, in the stored session and pending calls, and
 * in the log. Two clocks are involved: requests carry the server time, while the age of the
 * session is counted in device time.
 */
#include <functional>
#include <string>
#include <vector>

#include "src/net/RpcResponseCode.h"
#include "src/storage/TimeLogic.h"
#include "src/storage/UserLogic.h"
#include "tests/net/NetTestSupport.h"

namespace {

constexpr int64_t kServerTime = 1'700'000'000;

class GatewayWireTest : public NetTest::Fixture {
protected:
    // Registered and logged in: uk "uk-1", st 5, the server clock at kServerTime.
    void LoggedIn() {
        StartScene();
        Logic().Login({});
        transport.Answer(200, NetTest::LoginReply("uk-1", 5, kServerTime));
        // The login request is removed so that the next recorded call is the test's own.
        transport.calls.clear();
    }
    // Builds the end of a packet as text, since member order is part of what is compared. The two
    // closing braces end the header and then the packet.
    static std::string Header(int st) {
        return R"("header":{"v":"1.2.0","sk":"dev-1","aid":"brisel","lang":"US_EN","pf":"LinuxPlayer","uk":"uk-1","st":)" +
               std::to_string(st) + "}}";
    }
};

TEST_F(GatewayWireTest, TheLoginIsPostedToTheGatewayWithStZeroAndNoUserKey) {
    StartScene();
    Logic().Login({});
    const Engine::HttpRequest& request = transport.Next().request;
    EXPECT_EQ(request.method, "POST");
    // The _t value is 0 because no reply has set the server clock yet; after a login the same
    // place holds 1700000000.
    EXPECT_EQ(request.url, "http://127.0.0.1:18088/gateway?uid=42&_t=0&_v=1.0");
    EXPECT_EQ(request.headers,
              (std::vector<std::pair<std::string, std::string>>{{"Content-Type", "application/json"}}));
    EXPECT_EQ(request.timeoutSeconds, 8.0);
    EXPECT_EQ(
        request.body,
        R"({"body":{"method":"login"},"header":{"v":"1.2.0","sk":"dev-1","aid":"brisel","lang":"US_EN","pf":"LinuxPlayer","st":0}})");
}

TEST_F(GatewayWireTest, EveryCallWritesItsMembersInOrderWithMethodLast) {
    LoggedIn();
    UserModel model;
    model.Level = 0;
    // This replaces the user left by the login, so it has to come after LoggedIn. The model's
    // level 0 goes out as level 1 in startLevel.
    UserLogic::Inst()->User = UserBo::From(model, UserExtendModel{}, PropsModel{});
    // The buff ends 600 seconds after the current server time, so it is still running and
    // startLevel reports lifeBuff as true. In passLevel the flag is the caller's argument instead.
    UserLogic::Inst()->User.Props().GetBuffModel(262).BuffTime = kServerTime + 600;

    const struct {
        std::function<void(RpcLogic&)> call;
        const char* body;
    } cases[] = {
        {[](RpcLogic& l) { l.GameInit({}); }, R"({"method":"gameInit"})"},
        {[](RpcLogic& l) {
             l.StartLevel({101, 103}, {});
         },
         R"({"level":1,"lifeBuff":true,"requestTime":1700000000,"usedProps":[101,103],"method":"startLevel"})"},
        {[](RpcLogic& l) { l.PassLevel(true, 7, 120, false, 3, {}); },
         R"({"level":7,"requestTime":1700000000,"coin":120,"lifeBuff":false,"win":true,"grandTargetCount":3,"method":"passLevel"})"},
        {[](RpcLogic& l) { l.FetchGrandTask({}); }, R"({"method":"fetchGrandTask"})"},
        {[](RpcLogic& l) { l.ChangeNickname("灯守"); }, R"({"name":"灯守","method":"changeNickname"})"},
        {[](RpcLogic& l) { l.BuyBundle(3, 1, {}); }, R"({"bundleId":3,"num":1,"method":"buyBundle"})"},
        {[](RpcLogic& l) { l.ChapterAction("CompleteTask", 2, 201); },
         R"({"action":"CompleteTask","chapterId":2,"taskId":201,"method":"chapterAction"})"},
        {[](RpcLogic& l) { l.UseProp(201, 1); }, R"({"propId":201,"num":1,"method":"useProp"})"},
        {[](RpcLogic& l) { l.CompleteTutorialStep(4); }, R"({"step":4,"method":"completeTutorial"})"},
        {[](RpcLogic& l) { l.Redeem("LANTERN2027", {}); }, R"({"cdkey":"LANTERN2027","method":"redeem"})"},
        {[](RpcLogic& l) { l.ResetData(500, 0, 0, 0, false, 0); },
         R"({"coin":500,"level":0,"life":0,"star":0,"reset":false,"buffLife":0,"method":"resetData"})"},
    };
    // The login reply left st at 5 and each call adds one, so the eleven cases go out as 6 to 16.
    // The error replies don't hold the number back.
    int st = 5;
    for (const auto& c : cases) {
        c.call(Logic());
        ++st;
        ASSERT_EQ(transport.InFlight(), 1u) << c.body;
        const Engine::HttpRequest& request = transport.Next().request;
        EXPECT_EQ(request.body, std::string(R"({"body":)") + c.body + "," + Header(st)) << c.body;
        EXPECT_EQ(request.url, "http://127.0.0.1:18088/gateway?uid=42&_t=1700000000&_v=1.0");
        // Each call must be answered before the next pass, which expects exactly one call in
        // flight.
        transport.Answer(200, NetTest::ErrorReply(7));
    }
}

TEST_F(GatewayWireTest, AMethodPutInTheBodyByTheCallerStillGoesLast) {
    LoggedIn();
    // The caller's "x" is discarded for the real method name, and the member moves from first to
    // last place. Overwriting it where it stood would leave it ahead of propId.
    Logic().SendOnline("useProp", Engine::Json{{"method", "x"}, {"propId", 1}}, {});
    EXPECT_EQ(SentPacket(transport.Next())["body"].dump(), R"({"propId":1,"method":"useProp"})");
}

TEST_F(GatewayWireTest, AProductionBuildLabelsTheSameBytesAsMsgpack) {
    StartScene();
    Logic().Login({});
    // This is a copy and not a reference, because the second login adds to the list of calls and
    // may move its elements.
    const std::string testBody = transport.Next().request.body;
    GameConfig::Inst().SetServerType(GameConfig::ServerType::Prod);
    Logic().Login({});
    // The first login is still unanswered, so the newest call is taken from the back of the list.
    const Engine::HttpRequest& request = transport.calls.back().request;
    EXPECT_EQ(request.headers.at(0).second, "application/msgpack");
    EXPECT_EQ(request.body, testBody);
}

TEST_F(GatewayWireTest, TheLoginReplyStartsTheSessionAndTheNextCallContinuesItsNumber) {
    StartScene();
    bool loggedIn = false;
    Logic().Login([&] { loggedIn = true; });
    transport.Answer(200, NetTest::LoginReply("uk-1", 5, kServerTime));
    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(Sender().uk, "uk-1");
    EXPECT_EQ(TimeLogic::Inst()->Now(), kServerTime);
    const Engine::Json session =
        Engine::ParseJson(Engine::PlayerPrefs::GetString(RpcSender::SessionStorageKey)).Value;
    // The t value differs from the server's 1700000000, which shows that the two clocks are kept
    // apart.
    EXPECT_EQ(session.dump(), R"({"uk":"uk-1","st":5,"t":1800000000})") << "t is the device's UTC time";
    Logic().UseProp(101, 1);
    EXPECT_EQ(SentPacket(transport.Next())["header"]["st"], 6);
}

TEST_F(GatewayWireTest, ALoginReplyWithoutASessionIsANetworkFailure) {
    StartScene();
    bool loggedIn = false;
    Logic().Login([&] { loggedIn = true; });
    // An errCode of 0 and a call number aren't enough: with no uk in the reply the login callback
    // stays uncalled, and the network panel opens instead of the data panel.
    transport.Answer(
        200, NetTest::ReplyText("login", Engine::Json::object(), Engine::Json{{"errCode", 0}, {"st", 3}}));
    EXPECT_FALSE(loggedIn);
    EXPECT_TRUE(Sender().uk.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"network"}));
}

// The session's age is counted on the device's UTC clock: the server clock counts from 0 until the
// first reply, so a stored session would never look old at start-up.
TEST_F(GatewayWireTest, NeedLoginAfterTenDaysOfUtc) {
    constexpr int64_t tenDays = 10 * 24 * 60 * 60;
    // Ten days are 864000 seconds, and a session of exactly that age is still good; one second
    // more requires a login. An empty uk requires one at any age. A stored time of 0 isn't taken
    // as old, even 1000 days after kUtc.
    const struct {
        const char* uk;
        int64_t storedAt;
        int64_t now;
        bool need;
    } cases[] = {
        {"uk-1", kUtc, kUtc + tenDays, false},
        {"uk-1", kUtc, kUtc + tenDays + 1, true},
        {"uk-1", kUtc, kUtc, false},
        {"", kUtc, kUtc, true},
        {"uk-1", 0, kUtc + 100 * tenDays, false},
    };
    for (const auto& c : cases) {
        // The session and the clock are set before StartScene, so that each case starts up with
        // its own stored values.
        StoreSession(c.uk, 5, c.storedAt);
        SetUtc(c.now);
        StartScene();
        EXPECT_EQ(Logic().NeedLogin(), c.need) << c.uk << " stored " << c.storedAt << " now " << c.now;
    }
    Engine::PlayerPrefs::DeleteKey(RpcSender::SessionStorageKey);
    StartScene();
    EXPECT_TRUE(Logic().NeedLogin()) << "no stored session";
}

TEST_F(GatewayWireTest, ErrorOneTenClearsTheSessionAndOpensTheDataErrorPanel) {
    LoggedIn();
    bool called = false;
    Logic().FetchGrandTask([&] { called = true; });
    transport.Answer(200, NetTest::ErrorReply(RpcResponseCode::InvalidSk));
    EXPECT_FALSE(called);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(RpcSender::SessionStorageKey));
    EXPECT_EQ(events, (std::vector<std::string>{"data:110"}));
    // An error is still an answer, so the call isn't kept for sending again.
    EXPECT_TRUE(StoredPending().empty()) << "the server answered the call";
}

TEST_F(GatewayWireTest, OwnErrorHandlersRunAfterTheDataErrorPanel) {
    LoggedIn();
    bool bought = false;
    Logic().BuyBundle(3, 1, [&] { bought = true; });
    transport.Answer(200, NetTest::ErrorReply(12));
    // The callback passed to BuyBundle is for success only. Error 12 reaches the player through
    // the panel, and the log records the same code.
    EXPECT_FALSE(bought);
    EXPECT_EQ(events, (std::vector<std::string>{"data:12"}));
    EXPECT_TRUE(log.Contains("on error|12"));
}

// The value of errCode decides, not its presence: zero runs the callback and opens no panel.
TEST_F(GatewayWireTest, AnErrCodeOfZeroIsASuccess) {
    LoggedIn();
    bool bought = false;
    Logic().BuyBundle(3, 1, [&] { bought = true; });
    transport.Answer(200, NetTest::ReplyText("buyBundle"));
    EXPECT_TRUE(bought);
    EXPECT_TRUE(events.empty());
}

TEST_F(GatewayWireTest, ReplyBodiesAndSessionKeysStayOutOfTheLogOutsideDebugBuilds) {
    // Debug output is turned off before the login, because the login reply is the one that carries
    // the user key.
    GameConfig::Inst().DebugEnable = false;
    StartScene();
    Logic().Login({});
    transport.Answer(200, NetTest::LoginReply("secret-user-key", 5, kServerTime));
    // The second call covers the other half of the rule: its reply has a marker in the body, while
    // the login reply has one as the session key.
    Logic().UseProp(101, 1);
    transport.Answer(200, NetTest::ReplyText("useProp", Engine::Json{{"private", "player-values"}}));
    // Every captured line is searched, whatever part of the code wrote it, so a new log line that
    // prints a reply body or the key fails here.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("secret-user-key"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("player-values"), std::string::npos) << line.text;
    }
}

} // namespace
