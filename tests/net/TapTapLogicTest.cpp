#include <string>
#include <vector>

#include "src/net/LocalRecord.h"
#include "src/net/StorePlatform.h"
#include "src/net/TapTapLogic.h"
#include "src/storage/UserBo.h"
#include "tests/net/NetTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// A store platform whose answers the test gives; it notes what the game asked of it.
class ScriptedPlatform : public Net::StorePlatform {
public:
    void SetLogHook(LogHook hook) override { logHook = std::move(hook); }
    void Init(const Config& c) override {
        config = c;
        asked.push_back("init");
    }
    // Leaves no entry in `asked`, so an empty list can stand for "no sign-in was shown" even
    // though the current user was queried.
    void CurrentUser(UserReply reply) override { currentReply = std::move(reply); }
    void SignIn(bool guest, SignInReply reply) override {
        asked.push_back(guest ? "guest" : "account");
        signInReply = std::move(reply);
    }
    void SignOut() override { asked.push_back("signOut"); }
    // Not noted in `asked` either. Whether the check was set up shows in `result`, which stays
    // empty until this is called.
    void InitPlayTime(const PlayTimeConfig& c, PlayTimeResult onResult) override {
        playTimeConfig = c;
        result = std::move(onResult);
    }
    void StartPlayTime(const std::string& id) override { asked.push_back("start:" + id); }
    void EnterGame() override { asked.push_back("enter"); }
    void LeaveGame() override { asked.push_back("leave"); }
    void AnalyticsUser(const std::string& id, int level) override {
        asked.push_back("user:" + id + ":" + std::to_string(level));
    }
    void AnalyticsLevel(int level) override { asked.push_back("level:" + std::to_string(level)); }

    LogHook logHook;
    Config config;
    PlayTimeConfig playTimeConfig;
    // These callbacks are empty until the game has made the matching request; calling one earlier
    // would throw.
    UserReply currentReply;
    SignInReply signInReply;
    PlayTimeResult result;
    Texts asked;
};

class TapTapLogicTest : public NetTest::Fixture {
protected:
    // The platform gets the address of a member, so `TearDown` withdraws it before the fixture is
    // destroyed, and before the base class cleans up.
    void SetUp() override {
        NetTest::Fixture::SetUp();
        Net::StorePlatform::Use(&platform);
    }
    void TearDown() override {
        Net::StorePlatform::Use(nullptr);
        NetTest::Fixture::TearDown();
    }
    // Writes only when a user arrives. A failed or cancelled sign-in therefore shows as an empty
    // `events`.
    TapTapLogic::LoginCallback Recorder() {
        return [this](const Net::StorePlatform::User& user) { events.push_back("user:" + user.objectId); };
    }
    ScriptedPlatform platform;
};

TEST_F(TapTapLogicTest, AnAlreadySignedInUserIsUsedWhateverGuestSays) {
    for (bool guest : {false, true}) {
        events.clear();
        TapTapLogic::Inst()->LoginTapTap(Recorder(), guest);
        // Answering with a user ends the login here: `asked` stays empty for both values of
        // `guest`.
        platform.currentReply(Net::StorePlatform::User{"obj-1", "Lumen"});
        EXPECT_EQ(events, (Texts{"user:obj-1"}));
    }
    EXPECT_EQ(platform.asked, Texts{}) << "no sign-in was shown";
}

TEST_F(TapTapLogicTest, ACancelledSignInIsLoggedAndCallsNothing) {
    TapTapLogic::Inst()->LoginTapTap(Recorder(), true);
    // No current user, so the game goes on to a sign-in and passes the `guest` flag along.
    platform.currentReply(std::nullopt);
    EXPECT_EQ(platform.asked, Texts{"guest"});
    platform.signInReply(std::nullopt,
                         Net::StorePlatform::Error{Net::StorePlatform::CancelledCode, "cancel"});
    EXPECT_TRUE(events.empty());
    // A cancel is logged twice over: the general line with its code, 80002, and the line for a
    // cancelled login.
    EXPECT_TRUE(log.Contains("encounter exception:80002 message:cancel"));
    EXPECT_TRUE(log.Contains("登录取消"));
}

TEST_F(TapTapLogicTest, ASignedInUserIsHandedOnButNotWrittenToTheLog) {
    TapTapLogic::Inst()->LoginTapTap(Recorder(), false);
    platform.currentReply(std::nullopt);
    platform.signInReply(Net::StorePlatform::User{"obj-secret-7", "Lumen"}, std::nullopt);
    EXPECT_EQ(events, (Texts{"user:obj-secret-7"}));
    EXPECT_TRUE(log.Contains("login sucess"));
    // Goes through the whole log, whichever call wrote to it, and prints the line that holds the
    // id.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("obj-secret-7"), std::string::npos) << line.text;
}

TEST_F(TapTapLogicTest, OnlyTheFirstPlayTimeResultReachesTheCaller) {
    TapTapLogic& logic = *TapTapLogic::Inst();
    // Leaving is ignored until the check has been started; after the start the same call yields
    // "leave" at the end of this test.
    logic.AntiAddictionExitGame();
    EXPECT_TRUE(platform.asked.empty()) << "nothing before the check has started";
    logic.InitAntiAddiction();
    EXPECT_EQ(platform.playTimeConfig.gameId, TapTapLogic::ClientId());
    LocalModel local;
    local.UserObjectId = "obj-1";
    // The id for the check comes from the stored record, not from an argument, so the record must
    // be written before `StartAntiAddition`.
    Engine::PlayerPrefs::SetString(Net::LocalRecord::Key, Engine::Serializer::ToString(local));
    logic.StartAntiAddition([this](int code, const std::string&) { events.push_back(std::to_string(code)); });
    platform.result(500, "ok");
    // The platform may report again through the same callback. The caller's callback is used up by
    // the first result, so 1030 appears in the log but not in `events`.
    platform.result(1030, "time is up");
    EXPECT_EQ(events, (Texts{"500"}));
    EXPECT_TRUE(log.Contains("InitAntiAddiction code: 1030 error Message: time is up"));
    logic.AntiAddictionEnterGame();
    logic.AntiAddictionExitGame();
    EXPECT_EQ(platform.asked, (Texts{"start:obj-1", "enter", "leave"}));
}

TEST_F(TapTapLogicTest, TheDesktopBuildSetsUpTheSdkWithoutThePlayTimeCheck) {
    TapTapLogic::Inst()->Init();
    EXPECT_EQ(platform.asked, Texts{"init"});
    EXPECT_EQ(platform.config.analyticsChannel, "taptap");
    EXPECT_EQ(platform.config.gameVersion, "1.2.0");
    // Empty because `Init` never called `InitPlayTime` on the platform.
    EXPECT_FALSE(platform.result) << "the play-time check is for the Android build";
}

TEST_F(TapTapLogicTest, AnalyticsNamesThePlayerWithALevelOfAtLeastOne) {
    UserModel model;
    // Too large for 32 bits, so a narrowing on the way to the analytics id would change the text
    // "6000000000".
    model.Uid = 6'000'000'000;
    model.Level = 0;
    TapTapLogic::Inst()->InitTapDb(UserBo::From(model, UserExtendModel{}, PropsModel{}));
    TapTapLogic::Inst()->UpdateUserLevel(9);
    // Level 0 is raised to 1 when the player is named, while the later level 9 passes unchanged.
    EXPECT_EQ(platform.asked, (Texts{"user:6000000000:1", "level:9"}));
}

} // namespace

namespace {

// The desktop stand-in of the platform layer, reached through the game's interface.
class StandInTest : public NetTest::Fixture {};

TEST_F(StandInTest, TheDesktopStandInSignsInAndAnswersFromTheNextFrame) {
    setenv("LANTERVALE_STORE_CLIENT_ID", "test-client", 1);
    setenv("LANTERVALE_STORE_CLIENT_TOKEN", "test-token", 1);
    TapTapLogic::Inst()->Init();
    // The environment belongs to the whole process, so the names are removed again at once and
    // cannot reach a later test.
    unsetenv("LANTERVALE_STORE_CLIENT_ID");
    unsetenv("LANTERVALE_STORE_CLIENT_TOKEN");
    // Captured by reference and filled only while frames are stepped, so it has to outlive the
    // login call.
    std::string objectId;
    TapTapLogic::Inst()->LoginTapTap([&](const Net::StorePlatform::User& user) { objectId = user.objectId; },
                                     true);
    EXPECT_TRUE(objectId.empty()) << "never inside the call";
    // A login asks for the current user and then for a sign-in, and neither answers inside its
    // call, so more than one frame is allowed for.
    rt.StepFrames(3);
    EXPECT_FALSE(objectId.empty());
}

TEST_F(StandInTest, TheRegistrationComesFromTheSettingsUnlessTheEnvironmentNamesIt) {
    GameConfig::Inst().StoreClientId = "from-settings";
    GameConfig::Inst().StoreClientToken = "settings-token";
    EXPECT_EQ(TapTapLogic::ClientId(), "from-settings");
    EXPECT_EQ(TapTapLogic::ClientToken(), "settings-token");
    setenv("LANTERVALE_STORE_CLIENT_ID", "from-environment", 1);
    // The environment wins over the settings and is looked up on each call: the value changes here
    // without a new `Init`.
    EXPECT_EQ(TapTapLogic::ClientId(), "from-environment");
    unsetenv("LANTERVALE_STORE_CLIENT_ID");
    // With the shipped settings alone the desktop stand-in starts and signs in.
    TapTapLogic::Inst()->Init();
    std::string objectId;
    TapTapLogic::Inst()->LoginTapTap([&](const Net::StorePlatform::User& user) { objectId = user.objectId; },
                                     true);
    rt.StepFrames(3);
    EXPECT_FALSE(objectId.empty());
}

} // namespace
