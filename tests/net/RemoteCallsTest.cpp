/*
 * Makes remote calls through a fake transport, answers each by hand, and checks what the reply
 * left in the user, time and config singletons. A test first issues a call through `Logic()`, then
 * feeds its reply with `transport.Answer`, which runs the reply handling and the caller's
 * callback. Lobby hooks, callbacks and the data error panel all append to the one `events` list,
 * so a single comparison proves both what ran and in which order. The singletons are shared by the
 * cases, which is why tests that loop reset or re-read them.
 */
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "src/app/EventManager.h"
#include "src/net/LocalRecord.h"
#include "src/net/RpcResponseCode.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/TimeLogic.h"
#include "src/storage/UserLogic.h"
#include "tests/net/NetTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// Read anew and returned by value, so a test can erase or overwrite members of its reply without
// touching the next case.
Engine::Json RecordedGameInit() {
    auto text =
        Engine::Files::ReadText(std::string(LV_SOURCE_DIR) + "/tests/storage/fixtures/GameInitReply.json");
    return Engine::ParseJson(text.value_or("")).Value;
}

class RemoteCallsTest : public NetTest::Fixture {
protected:
    void SetUp() override {
        NetTest::Fixture::SetUp();
        StoreSession("uk-1", 5, kUtc);
        StartScene();
        // Each lobby step notes what it finds already built, so the order shows.
        RpcLogic::LobbyHooks hooks;
        // The level is read when the hook runs, not when it is installed, so the text shows
        // whether the user was filled in before the tasks were built.
        hooks.TaskInit = [this] {
            events.push_back("task:level " + std::to_string(UserLogic::Inst()->User.Level()));
        };
        hooks.GrandTaskInit = [this] { events.push_back("grandTask"); };
        hooks.StoryInit = [this] { events.push_back("story"); };
        // Keeps the id of the model handed over, so a test can tell which task reached the lobby
        // and not just that the hook ran.
        hooks.UpdateGrandTask = [this](const GrandTaskModel& model) {
            events.push_back("updateGrandTask:" + std::to_string(model.TaskId));
        };
        Logic().SetLobbyHooks(hooks);
    }
    // Wraps a body the way the server does. `errCode` 0 marks success; a test that wants a refusal
    // uses `NetTest::ErrorReply` instead. The body is a copy because the method name is written
    // into it.
    void AnswerGameInit(Engine::Json body) {
        body["method"] = "gameInit";
        transport.Answer(200, Engine::DumpJson(Engine::Json{{"header", {{"errCode", 0}}}, {"body", body}}));
    }
};

TEST_F(RemoteCallsTest, AGameInitReplyGoesToTimeMetaUserThenTheLobbyInOrder) {
    Logic().GameInit([this] { events.push_back("callback"); });
    AnswerGameInit(RecordedGameInit());
    EXPECT_EQ(TimeLogic::Inst()->Now(), 1717243200);
    EXPECT_EQ(MetaLogic::Inst()->Config.GrandTaskUnlockLevel, 10);
    EXPECT_EQ(UserLogic::Inst()->User.Uid(), 100234);
    EXPECT_EQ(events, (Texts{"task:level 14", "grandTask", "story", "callback"}));
    EXPECT_TRUE(StoredPending().empty());
}

// Each step reads a member of its own; a reply missing one shows which steps ran before it.
TEST_F(RemoteCallsTest, AFailingStepStopsTheOnesAfterItAndReachesTheDataErrorPanel) {
    // The flags trace the order of the steps: without `serverTime` neither clock nor config is
    // set, while without `user` or `userExtend` both are already in place, so time and config come
    // before the user.
    const struct {
        const char* missing;
        bool timeSet;
        bool configSet;
    } cases[] = {
        {"serverTime", false, false},
        {"user", true, true},
        {"userExtend", true, true},
    };
    for (const auto& c : cases) {
        // Puts clock and config back to other values. Otherwise the third case would find what the
        // second had set and pass even if its own reply set nothing.
        TimeLogic::Inst()->OnLogin(5);
        MetaLogic::Inst()->Config = GlobalConfigModel{};
        events.clear();
        Engine::Json reply = RecordedGameInit();
        reply.erase(c.missing);
        Logic().GameInit([this] { events.push_back("callback"); });
        AnswerGameInit(reply);
        EXPECT_EQ(TimeLogic::Inst()->Now() == 1717243200, c.timeSet) << c.missing;
        EXPECT_EQ(MetaLogic::Inst()->Config.GrandTaskUnlockLevel == 10, c.configSet) << c.missing;
        // The panel's entry stands alone: no lobby hook ran, and the caller's callback was not
        // called either.
        EXPECT_EQ(events, (Texts{"data:" + std::to_string(RpcResponseCode::ReplyNotApplied)})) << c.missing;
    }
    EXPECT_TRUE(StoredPending().empty()) << "answered calls are not sent again";
}

// The exception must be caught inside the reply handling, or it would leave `transport.Answer` and
// end the test there. The panel gets only the code -1; the exception's text goes to the log.
TEST_F(RemoteCallsTest, AThrowingCallerCallbackReachesTheDataErrorPanel) {
    Logic().BuyBundle(3, 1, [] { throw std::runtime_error("panel gone"); });
    transport.Answer(200, NetTest::ReplyText("buyBundle"));
    EXPECT_EQ(events, (Texts{"data:-1"}));
    EXPECT_TRUE(log.Contains("panel gone"));
}

TEST_F(RemoteCallsTest, TheDefaultNameIsReplacedByTheStoredPlatformNickname) {
    LocalModel local;
    local.Nickname = "灯守";
    // The record has to be stored before the reply is answered, since applying the reply is what
    // looks the nickname up.
    Engine::PlayerPrefs::SetString(Net::LocalRecord::Key, Engine::Serializer::ToString(local));
    Engine::Json reply = RecordedGameInit();
    reply["user"]["name"] = "玩家";
    Logic().GameInit({});
    AnswerGameInit(reply);
    EXPECT_EQ(UserLogic::Inst()->User.NickName(), "灯守");
    // The new name is also sent to the server, as the next request after `gameInit`. The body is
    // compared as text, so the order of its members counts too.
    EXPECT_EQ(SentPacket(transport.Next())["body"].dump(), R"({"name":"灯守","method":"changeNickname"})");
}

TEST_F(RemoteCallsTest, LevelRepliesSetTheLivesAndRaiseLifeChanged) {
    Logic().GameInit({});
    AnswerGameInit(RecordedGameInit());
    // Subscribes only after the first reply has been applied, so the entries below belong to the
    // level calls.
    EventManager::Subscribe(EventManagerType::LifeChanged, EventManager::Handler([this](const std::any&) {
                                events.push_back("LifeChanged");
                            }));
    events.clear();
    Logic().StartLevel({}, [this] { events.push_back("started"); });
    transport.Answer(
        200, NetTest::ReplyText("startLevel", Engine::Json{{"life", 2}, {"lifeUpdateTime", 5'000'000'000}}));
    EXPECT_EQ(UserLogic::Inst()->User.Energy(), 2);
    // Five thousand million does not fit in 32 bits, so this also shows that the time is kept in a
    // wider type all the way from the reply to the model.
    EXPECT_EQ(UserLogic::Inst()->User.LifeUpdateTime(), 5'000'000'000);
    // Listeners hear of the new lives before the caller goes on.
    EXPECT_EQ(events, (Texts{"LifeChanged", "started"}));

    events.clear();
    Logic().PassLevel(true, 14, 20, false, 0, [this] { events.push_back("passed"); });
    transport.Answer(200, NetTest::ErrorReply(9));
    EXPECT_EQ(UserLogic::Inst()->User.Energy(), 2) << "a refused level leaves the lives";
    // A refusal brings the server's own code to the panel, and neither `LifeChanged` nor the
    // callback follows.
    EXPECT_EQ(events, (Texts{"data:9"}));
}

TEST_F(RemoteCallsTest, FetchGrandTaskStoresTheTaskAndHandsItToTheLobby) {
    Logic().GameInit({});
    AnswerGameInit(RecordedGameInit());
    events.clear();
    Logic().FetchGrandTask([this] { events.push_back("callback"); });
    transport.Answer(200, NetTest::ReplyText("fetchGrandTask",
                                             Engine::Json{{"grandTask", {{"taskId", 4}, {"endTime", 99}}}}));
    // The task is kept in the user's extended data as well as passed to the hook, and the caller's
    // callback comes after both.
    EXPECT_EQ(UserLogic::Inst()->User.UserExtend().GrandTask.TaskId, 4);
    EXPECT_EQ(events, (Texts{"updateGrandTask:4", "callback"}));
}

TEST_F(RemoteCallsTest, RedeemCreditsNamedGoodsAndChoosesTheMessage) {
    Logic().GameInit({});
    AnswerGameInit(RecordedGameInit());
    // The last status is one the game does not know; it must fall through to the general message.
    const struct {
        const char* status;
        const char* message;
    } cases[] = {
        {"OK", ""}, {"USED", "此兑换码已使用"}, {"INVALID", "此兑换码无效"}, {"WHAT", "此兑换码错误"}};
    for (const auto& c : cases) {
        // Taken again for each case, because the cases share one user and the "OK" case has
        // already added its coins.
        const int coinsBefore = UserLogic::Inst()->User.Coins();
        // Differs from the empty message that "OK" expects, so a callback that never ran cannot
        // pass for success.
        std::string message = "unset";
        RewardLogic::Rewards rewards;
        // Writes into locals of this pass of the loop, so the answer has to be given before the
        // pass ends.
        Logic().Redeem("LANTERN2027", [&](const std::string& m, const RewardLogic::Rewards& r) {
            message = m;
            rewards = r;
        });
        // The same goods go with each status, so only the status can explain a missing reward. For
        // "OK", goods 1 comes twice and gives 100 + 20 = 120 coins, while 999 has no name and adds
        // no entry.
        Engine::Json props = Engine::Json::array(
            {{{"propId", 1}, {"num", 100}}, {{"propId", 999}, {"num", 5}}, {{"propId", 1}, {"num", 20}}});
        transport.Answer(
            200,
            NetTest::ReplyText("redeem", Engine::Json{{"status", c.status}, {"props", props}, {"flag", 0}}));
        EXPECT_EQ(message, c.message) << c.status;
        if (std::string(c.status) == "OK") {
            ASSERT_EQ(rewards.size(), 1u) << "goods without a name are skipped";
            EXPECT_EQ(rewards.GetOr("Coin", 0), 120) << "a goods listed twice is credited with both counts";
            EXPECT_EQ(UserLogic::Inst()->User.Coins(), coinsBefore + 120);
            EXPECT_EQ(UserLogic::Inst()->User.UserExtend().Flag, 1) << "flag 0 leaves the stored flag";
        } else {
            EXPECT_TRUE(rewards.empty()) << c.status;
            EXPECT_EQ(UserLogic::Inst()->User.Coins(), coinsBefore) << c.status;
        }
    }
}

} // namespace
