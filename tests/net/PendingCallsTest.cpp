/*
 * Checks how RpcSender numbers, stores, resends and clears calls made through RpcLogic. A call is
 * kept in the preference store under its own number until a readable reply with a header arrives,
 * even one carrying an error code; any other outcome leaves it there for a retry. Most cases are
 * rows of a table, run by one parameterised test that compares the requests sent, the calls still
 * stored, and the panels and callbacks. The remaining tests look at exact packet text, unreadable
 * storage and reply handlers.
 */
#include <string>
#include <vector>

#include "src/app/DebugUtil.h"
#include "src/storage/UserLogic.h"
#include "tests/net/NetTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// One scripted run of the sender. Steps: "offline", "online"; the calls "useProp", "tutorial",
// "login", "flush", "retry"; answers to the oldest request in flight: "ok" (a success reply of its
// method; a login answers uk "uk-2", st 4), "500", "drop" (connection lost), "garbage" (not JSON),
// "noheader", "err5".
struct Scenario {
    // It also becomes the last part of the test's name, so it must be unique and hold just
    // letters, digits or underscores.
    const char* name;
    bool storedSession;        // "uk-1", st 5, stored now
    const char* storedPending; // the raw text under "ls-pending-requests", or null
    Texts steps;
    Texts sent;    // each request as "method [uk=..] st=N [flg=1]"
    Texts pending; // the stored pending calls afterwards, as "method st=N"
    Texts events;  // panels and callbacks in order
};

// Turns a packet into the short form used in the table, such as "useProp uk=uk-1 st=6 flg=1". The
// method and st must be present; uk and flg are printed if the header has them, since a login
// carries no uk and a first attempt no flg. Stored calls are described without uk.
std::string Describe(const Engine::Json& packet, bool withUk) {
    const Engine::Json& header = packet["header"];
    std::string text = packet["body"]["method"].get<std::string>();
    if (withUk && header.contains("uk")) text += " uk=" + header["uk"].get<std::string>();
    text += " st=" + std::to_string(header["st"].get<int>());
    if (header.contains("flg")) text += " flg=" + std::to_string(header["flg"].get<int>());
    return text;
}

// A bare object, not a list, with the header last and st as its final member. The tests that
// compare text depend on that member order.
const char* kOldPacket =
    R"({"body":{"propId":101,"num":1,"method":"useProp"},"header":{"v":"1.1.0","sk":"dev-1","aid":"brisel","lang":"US_EN","pf":"LinuxPlayer","uk":"uk-1","st":3}})";
// Both numbers, 3 and 4, lie below the stored session's 5, as for calls that were made earlier in
// that session.
const char* kOldList =
    R"([{"body":{"propId":101,"num":1,"method":"useProp"},"header":{"v":"1.1.0","sk":"dev-1","aid":"brisel","lang":"US_EN","pf":"LinuxPlayer","uk":"uk-1","st":3}},)"
    R"({"body":{"step":2,"method":"completeTutorial"},"header":{"v":"1.1.0","sk":"dev-1","aid":"brisel","lang":"US_EN","pf":"LinuxPlayer","uk":"uk-1","st":4}}])";
// Its number 9 is higher than the 4 that the scripted login hands out, and its uk belongs to
// another session.
const char* kOldSessionPacket =
    R"({"body":{"propId":101,"num":1,"method":"useProp"},"header":{"v":"1.1.0","sk":"dev-1","aid":"brisel","lang":"US_EN","pf":"LinuxPlayer","uk":"uk-old","st":9}})";

// A stored session at st 5 gives the first new call 6 and the next 7. After a login that answers
// st 4 while a call numbered 9 is waiting, that call goes out with the new uk and its old 9, and
// the next new call takes 10 instead of 5. New calls may be in flight together, but a retry sends
// the next one after the previous is answered. "retry-done" marks the end of the first resent
// request, failed or not, so it comes before the panel which that failure opens.
const Scenario kScenarios[] = {
    {"AnOfflineCallIsStoredWithItsNumberRaised",
     true,
     nullptr,
     {"offline", "useProp"},
     {},
     {"useProp st=6"},
     {"network"}},
    {"ARetryCarriesTheSameNumberAndFlg",
     true,
     nullptr,
     {"offline", "useProp", "online", "retry", "ok"},
     {"useProp uk=uk-1 st=6 flg=1"},
     {},
     {"network", "retry-done"}},
    {"TheFirstAnsweredTheSecondFailedLeavesTheSecond",
     true,
     nullptr,
     {"useProp", "tutorial", "ok", "drop"},
     {"useProp uk=uk-1 st=6", "completeTutorial uk=uk-1 st=7"},
     {"completeTutorial st=7"},
     {"network"}},
    {"Http500KeepsTheCall",
     true,
     nullptr,
     {"useProp", "500"},
     {"useProp uk=uk-1 st=6"},
     {"useProp st=6"},
     {"network"}},
    {"AReplyThatIsNotJsonKeepsTheCall",
     true,
     nullptr,
     {"useProp", "garbage"},
     {"useProp uk=uk-1 st=6"},
     {"useProp st=6"},
     {"network"}},
    {"AReplyWithoutHeaderKeepsTheCall",
     true,
     nullptr,
     {"useProp", "noheader"},
     {"useProp uk=uk-1 st=6"},
     {"useProp st=6"},
     {"network"}},
    {"AServerErrorAnswersTheCall",
     true,
     nullptr,
     {"useProp", "err5"},
     {"useProp uk=uk-1 st=6"},
     {},
     {"data:5"}},
    {"AnOlderSinglePacketRecordIsReadAndSent",
     true,
     kOldPacket,
     {"flush", "ok"},
     {"useProp uk=uk-1 st=3"},
     {},
     {"flush-done"}},
    {"AStartUpWithASessionFlushesInOrderThenCallsBack",
     true,
     kOldList,
     {"flush", "ok", "ok"},
     {"useProp uk=uk-1 st=3", "completeTutorial uk=uk-1 st=4"},
     {},
     {"flush-done"}},
    {"AFailedFlushGoesOnWithItsCallbackAfterTheRetry",
     true,
     kOldPacket,
     {"flush", "drop", "retry", "ok"},
     {"useProp uk=uk-1 st=3", "useProp uk=uk-1 st=3 flg=1"},
     {},
     {"network", "retry-done", "flush-done"}},
    {"AFailedLoginIsSentAgainByTheRetry",
     false,
     nullptr,
     {"login", "drop", "retry", "ok"},
     {"login st=0", "login st=0 flg=1"},
     {},
     {"network", "retry-done", "login-done"}},
    {"ACallFromAnEarlierRunFollowsTheNextLoginWithItsOwnNumber",
     false,
     kOldSessionPacket,
     {"login", "ok", "ok", "useProp"},
     {"login st=0", "useProp uk=uk-2 st=9 flg=1", "useProp uk=uk-2 st=10"},
     {"useProp st=10"},
     {"login-done"}},
    {"OneNetworkPanelAtATime",
     true,
     nullptr,
     {"useProp", "tutorial", "drop", "drop", "retry", "drop"},
     {"useProp uk=uk-1 st=6", "completeTutorial uk=uk-1 st=7", "useProp uk=uk-1 st=6 flg=1"},
     {"useProp st=6", "completeTutorial st=7"},
     {"network", "retry-done", "network"}},
    {"ARetrySendsEveryWaitingCallInOrder",
     true,
     nullptr,
     {"useProp", "tutorial", "drop", "drop", "retry", "ok", "ok"},
     {"useProp uk=uk-1 st=6", "completeTutorial uk=uk-1 st=7", "useProp uk=uk-1 st=6 flg=1",
      "completeTutorial uk=uk-1 st=7 flg=1"},
     {},
     {"network", "retry-done"}},
    {"ARetryWithNothingPendingCallsBackAtOnce", true, nullptr, {"retry"}, {}, {}, {"retry-done"}},
    {"ACallFailingTwiceInARowIsSentByTheSecondRetryAndAnsweredOnce",
     true,
     nullptr,
     {"tutorial", "500", "retry", "drop", "retry", "ok"},
     {"completeTutorial uk=uk-1 st=6", "completeTutorial uk=uk-1 st=6 flg=1",
      "completeTutorial uk=uk-1 st=6 flg=1"},
     {},
     {"network", "retry-done", "network", "retry-done"}},
};

class PendingCallsTest : public NetTest::Fixture, public ::testing::WithParamInterface<Scenario> {
protected:
    // Performs one step to its end without stepping frames. An answer goes to the oldest request
    // still open, and Next throws if there is none, so a row has to send before it answers.
    void Run(const std::string& step) {
        if (step == "offline") {
            SetReach(0);
        } else if (step == "online") {
            SetReach(2);
        } else if (step == "useProp") {
            Logic().UseProp(101, 1);
        } else if (step == "tutorial") {
            Logic().CompleteTutorialStep(2);
        } else if (step == "login") {
            Logic().Login([this] { events.push_back("login-done"); });
        } else if (step == "flush") {
            // "flush-done" waits until the stored calls have been answered; if one fails, it comes
            // after the retry that succeeds.
            Logic().FlushPendingRequests([this] { events.push_back("flush-done"); });
        } else if (step == "retry") {
            Sender().RetryRequests([this] { events.push_back("retry-done"); });
        } else if (step == "ok") {
            NetTest::FakeTransport::Call& call = transport.Next();
            // The method is read from the request so that the reply names the call it answers.
            const std::string method = SentPacket(call)["body"]["method"];
            transport.Answer(call, 200,
                             method == "login" ? NetTest::LoginReply("uk-2", 4, 1'700'000'000)
                                               : NetTest::ReplyText(method));
        } else if (step == "500") {
            transport.Answer(500, "");
        } else if (step == "drop") {
            transport.Drop();
        } else if (step == "garbage") {
            transport.Answer(200, "<html>busy</html>");
        } else if (step == "noheader") {
            transport.Answer(200, R"({"body":{"method":"useProp"}})");
        } else if (step == "err5") {
            // The header can be read, so the call counts as answered: it leaves the store and the
            // data panel opens with code 5.
            transport.Answer(200, NetTest::ErrorReply(5));
        } else {
            // FAIL returns from this function alone, so the remaining steps of the row still run.
            FAIL() << "unknown step " << step;
        }
    }
};

TEST_P(PendingCallsTest, Scenario) {
    const Scenario& scenario = GetParam();
    // The session is stamped with the pinned current time, so it has no age. It and the pending
    // text are stored before StartScene, during which the sender reads them.
    if (scenario.storedSession) StoreSession("uk-1", 5, kUtc);
    if (scenario.storedPending)
        Engine::PlayerPrefs::SetString(RpcSender::PendingStorageKey, scenario.storedPending);
    StartScene();
    for (const std::string& step : scenario.steps)
        Run(step);

    Texts sent;
    // The transport keeps answered calls too, so this is the full history of requests, including
    // those still open.
    for (const auto& call : transport.calls)
        sent.push_back(Describe(SentPacket(call), true));
    Texts pending;
    // Read from the preference store and not from the sender's memory, so it shows what a later
    // run would find.
    for (const Engine::Json& packet : StoredPending())
        pending.push_back(Describe(packet, false));
    EXPECT_EQ(sent, scenario.sent);
    EXPECT_EQ(pending, scenario.pending);
    EXPECT_EQ(events, scenario.events);
}

INSTANTIATE_TEST_SUITE_P(Sender, PendingCallsTest, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

class PendingDetailsTest : public NetTest::Fixture {};

TEST_F(PendingDetailsTest, TheOfflineCallRaisesTheStoredSequenceNumber) {
    StoreSession("uk-1", 5, kUtc);
    StartScene();
    SetReach(0);
    Logic().UseProp(101, 1);
    const Engine::Json session =
        Engine::ParseJson(Engine::PlayerPrefs::GetString(RpcSender::SessionStorageKey)).Value;
    // The raised number is written back although nothing was sent, so a later call cannot take 6
    // again.
    EXPECT_EQ(session["st"], 6);
    EXPECT_TRUE(transport.calls.empty());
    EXPECT_TRUE(log.Contains("Internet Not Reachable"));
}

TEST_F(PendingDetailsTest, ARetryAppendsFlgAfterTheStoredMembersAndSendsThemUnchanged) {
    StoreSession("uk-1", 5, kUtc);
    Engine::PlayerPrefs::SetString(RpcSender::PendingStorageKey, kOldPacket);
    StartScene();
    Sender().RetryRequests({});
    std::string expected = kOldPacket;
    // The text ends in "}}", closing the header and then the packet. Inserting two characters
    // before the end makes flg the last header member: "st":3,"flg":1}}.
    expected.insert(expected.size() - 2, R"(,"flg":1)");
    EXPECT_EQ(transport.Next().request.body, expected);
}

TEST_F(PendingDetailsTest, AFlushSendsTheStoredPacketByteForByte) {
    StoreSession("uk-1", 5, kUtc);
    Engine::PlayerPrefs::SetString(RpcSender::PendingStorageKey, kOldPacket);
    StartScene();
    Logic().FlushPendingRequests({});
    // A flush adds no flg, and the packet keeps its own "1.1.0" although the running app is 1.2.0.
    EXPECT_EQ(transport.Next().request.body, kOldPacket);
}

TEST_F(PendingDetailsTest, AStoredListThatDoesNotReadIsKeptAside) {
    // The text breaks off in the middle of an object. Starting goes on with an empty list, and the
    // raw text is copied under the key with ".bad" added.
    Engine::PlayerPrefs::SetString(RpcSender::PendingStorageKey, "[{\"body\":");
    StartScene();
    EXPECT_TRUE(Sender().Pending().Empty());
    EXPECT_EQ(Engine::PlayerPrefs::GetString(std::string(RpcSender::PendingStorageKey) + ".bad"),
              "[{\"body\":");
    EXPECT_TRUE(log.Contains("could not be read"));
}

TEST_F(PendingDetailsTest, TheReplyHandlerRunsWhenARetryInTheSameRunSucceeds) {
    StoreSession("uk-1", 5, kUtc);
    StartScene();
    UserLogic::Inst()->User = UserBo::From(UserModel{}, UserExtendModel{}, PropsModel{});
    bool called = false;
    // The handler lives in memory, not in the stored packet. It has to survive the dropped attempt
    // and run when the same call is answered after the retry.
    Logic().BuyBundle(3, 1, [&] { called = true; });
    transport.Drop();
    Sender().RetryRequests([this] { events.push_back("retry-done"); });
    transport.Answer(200, NetTest::ReplyText("buyBundle"));
    EXPECT_TRUE(called);
    EXPECT_EQ(events, (Texts{"network", "retry-done"}));
}

} // namespace
