/*
 * Tests the sign-in paths of UserMediator: which request follows from the device's state, and when
 * the caller's next step may run. InstantPlatform stands in for the store and answers a sign-in
 * within the call, while backend requests pile up in transport.calls until a test answers them. A
 * test therefore sets the registration, session and platform user, makes one call, and compares
 * the requests sent with the callbacks noted in actions.
 */
#include <string>
#include <vector>

#include "src/lobby/LobbyPlatform.h"
#include "src/lobby/LocalLogic.h"
#include "src/lobby/UserMediator.h"
#include "src/net/RegisterLogic.h"
#include "src/net/StorePlatform.h"
#include "src/net/TapTapLogic.h"
#include "tests/lobby/MetaTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// A store platform that signs in at once with the account the test gives and keeps the play-time
// result hook for the test to answer.
class InstantPlatform : public Net::StorePlatform {
public:
    void SetLogHook(LogHook) override {}
    void Init(const Config&) override {}
    void CurrentUser(UserReply reply) override { reply(std::nullopt); }
    // The reply runs before SignIn returns. Without a user it reports CancelledCode, so a test
    // that sets no user plays a cancelled sign-in.
    void SignIn(bool guest, SignInReply reply) override {
        asked.push_back(guest ? "guest" : "account");
        if (user)
            reply(user, std::nullopt);
        else
            reply(std::nullopt, Error{CancelledCode, "cancel"});
    }
    void SignOut() override {}
    // Nothing is answered here. The hook is kept in result, which can be called only after
    // InitPlayTime has run.
    void InitPlayTime(const PlayTimeConfig&, PlayTimeResult onResult) override {
        result = std::move(onResult);
    }
    void StartPlayTime(const std::string& id) override { asked.push_back("playTime:" + id); }
    void EnterGame() override {}
    void LeaveGame() override {}
    void AnalyticsUser(const std::string&, int) override {}
    void AnalyticsLevel(int) override {}

    std::optional<User> user;
    PlayTimeResult result;
    Texts asked;
};

class UserMediatorTest : public MetaTest::Fixture {
protected:
    // The stub platform is put in place before the two Init calls, so that they already run
    // against it.
    void SetUp() override {
        MetaTest::Fixture::SetUp();
        Net::StorePlatform::Use(&platform);
        RegisterLogic::Inst()->Init();
        LocalLogic::Inst()->Init();
    }
    // StorePlatform holds a pointer to a member of this fixture, so it must be taken back before
    // the fixture is destroyed. The Android override is global too and would change the tests that
    // follow.
    void TearDown() override {
        LobbyPlatform::internal_SetAndroid(std::nullopt);
        Net::StorePlatform::Use(nullptr);
        MetaTest::Fixture::TearDown();
    }
    UserMediator& Mediator() { return *UserMediator::Inst(); }
    // A UserId of -1 stands for a device that has not registered.
    void Registered(bool registered) { RegisterLogic::Inst()->model.UserId = registered ? 42 : -1; }
    // The gateway methods or "reg" of every request sent, in order.
    Texts Requests() {
        Texts names;
        for (const auto& call : transport.calls) {
            // Registration has its own address and is told apart by it; the other calls carry
            // their method name in the packet body.
            if (call.request.url.find("/reg?") != std::string::npos) {
                names.push_back("reg");
                continue;
            }
            names.push_back(SentPacket(call)["body"].value("method", std::string("?")));
        }
        return names;
    }
    // The callback captures this, so it must not run after the fixture is gone. An empty actions
    // list shows that it has not run yet.
    std::function<void()> Note(std::string what) {
        return [this, what] { actions.push_back(what); };
    }

    InstantPlatform platform;
};

TEST_F(UserMediatorTest, CheckAndLoginRegistersLogsInOrResendsByTheDevicesState) {
    const struct {
        const char* name;
        bool registered;
        bool session;
        Texts requests;
        bool nextRan;
    } cases[] = {
        // A stored backend user whose session is still valid: no login call.
        {"registered, session valid", true, true, {}, true},
        {"registered, session gone", true, false, {"login"}, true},
        // The registration's answer comes as "UserRegister"; next is not run.
        {"not registered", false, true, {"reg"}, false},
    };
    for (const auto& c : cases) {
        transport.calls.clear();
        actions.clear();
        Registered(c.registered);
        // A case can only drop the session key, never set one, so the case with a valid session
        // has to come before the one that clears it.
        if (!c.session) Sender().uk.clear();
        Mediator().CheckAndLogin(Note("next"));
        EXPECT_EQ(Requests(), c.requests) << c.name;
        // With the session gone, next waits for the login reply. In the other cases nothing is
        // answered, so next either ran at once or not at all.
        if (!c.session && c.registered) transport.Answer(200, NetTest::LoginReply("uk-2", 1, kUtc));
        EXPECT_EQ(actions, c.nextRan ? Texts{"next"} : Texts{}) << c.name;
    }
}

TEST_F(UserMediatorTest, AGuestSignInKeepsTheAccountAndFetchesTheStartUpData) {
    platform.user = Net::StorePlatform::User{"guest-9", std::string("灯守")};
    Registered(true);
    Mediator().StartGuestLogin(Note("home"));
    EXPECT_EQ(platform.asked, (Texts{"guest"}));
    EXPECT_EQ(LocalLogic::Inst()->Model.UserObjectId, "guest-9");
    EXPECT_EQ(LocalLogic::Inst()->Model.Platform, "taptap");
    // The user is already registered and has a session, so the sign-in leads straight to gameInit,
    // with no "reg" or "login" before it. The request stays unanswered, which is why home has not
    // run.
    EXPECT_EQ(Requests(), (Texts{"gameInit"}));
    EXPECT_EQ(actions, Texts{}) << "home waits for the start-up data";
}

TEST_F(UserMediatorTest, ACancelledSignInLeavesTheCallerOnItsScreen) {
    // Registered on purpose: the missing gameInit is then due to the cancelled sign-in and not to
    // a missing registration. No user is set, so the platform answers with the cancel error.
    Registered(true);
    Mediator().StartLoginTapTap(Note("home"));
    EXPECT_EQ(platform.asked, (Texts{"account"}));
    EXPECT_FALSE(LocalLogic::Inst()->Model.UserObjectId.has_value());
    EXPECT_EQ(Requests(), Texts{});
    EXPECT_EQ(actions, Texts{});
}

TEST_F(UserMediatorTest, OnPhonesOnlyAllowedPlayTimeGoesOnToTheLogin) {
    // The phone setting comes first, then InitAntiAddiction hands over the result hook that the
    // loop calls for all three cases.
    LobbyPlatform::internal_SetAndroid(true);
    TapTapLogic::Inst()->InitAntiAddiction();
    Registered(true);
    const struct {
        int code;
        Texts requests;
    } cases[] = {{500, {"gameInit"}}, {1030, {}}, {9002, {}}};
    for (const auto& c : cases) {
        transport.calls.clear();
        Mediator().OnTapTapLogin(Net::StorePlatform::User{"obj-1", std::nullopt}, Note("home"));
        EXPECT_EQ(Requests(), Texts{}) << "waits for the play-time answer";
        // Code 500 lets the login go on, while 1030 and 9002 stop it. The late 500 must change
        // neither: it may not send a second gameInit in the first case, nor a first one in the
        // other two.
        platform.result(c.code, "answer");
        // Only the first answer counts.
        platform.result(500, "late");
        EXPECT_EQ(Requests(), c.requests) << c.code;
    }
}

TEST_F(UserMediatorTest, MoreCoinsOpensTheGiftCodePanelOnceTheFollowGiftIsClaimed) {
    SetPlayer(0, {});
    // Only the lowest bit of the flag counts. 1 and 3 have it set and open the code panel; 0 and 2
    // do not, so the other bit of 2 must not be taken for a claimed gift.
    const struct {
        int64_t flag;
        const char* panel;
    } cases[] = {{0, "Prefab/GameUI/Panel/UIFollowGiftPanel"},
                 {1, "Prefab/GameUI/Panel/UICdKeyGiftPanel"},
                 {2, "Prefab/GameUI/Panel/UIFollowGiftPanel"},
                 {3, "Prefab/GameUI/Panel/UICdKeyGiftPanel"}};
    for (const auto& c : cases) {
        opened.clear();
        User().UserExtend().Flag = c.flag;
        Mediator().ShowGetMoreCoin();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].path, c.panel) << c.flag;
    }
}

} // namespace
