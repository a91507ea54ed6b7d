// The gateway's protocol: identity and session checks, replays, the reply form, hostile bodies.
#include <gtest/gtest.h>

#include "ServerFixture.h"

using namespace ServerTest;
using Engine::Json;

// Both refusals carry 108: a uid whose registered sk differs from the one sent, and a uid that was
// never registered. The reply does not tell the two apart.
TEST(Gateway, LoginChecksTheRegisteredIdentity) {
    BackendFixture f;
    f.SignIn("device-a");
    EXPECT_FALSE(f.uk.empty());
    // The uid stays the registered one and only sk changes, so the refusal can come from nothing
    // but the mismatch.
    f.sk = "someone-else";
    auto reply = f.Send(f.uid, {{"method", "login"}}, f.Header(false));
    EXPECT_EQ(BackendFixture::ErrCode(reply), 108);
    EXPECT_EQ(reply["body"]["method"], "login");
    auto unknown = f.Send(999, {{"method", "login"}}, f.Header(false));
    EXPECT_EQ(BackendFixture::ErrCode(unknown), 108);
}

TEST(Gateway, LoginReplyCarriesSessionSequenceAndTime) {
    BackendFixture f;
    f.SignIn();
    // These two calls bring the highest sequence number seen for the player to 2, which is the st
    // the next login must report.
    f.Call(Body("gameInit"));
    f.Call(Body("gameInit"));
    auto reply = f.Send(f.uid, {{"method", "login"}}, f.Header(false));
    EXPECT_EQ(BackendFixture::ErrCode(reply), 0);
    // Sequence numbers run on across sessions: the next session continues after the highest seen.
    EXPECT_EQ(reply["header"]["st"], 2);
    EXPECT_EQ(reply["header"]["ts"], f.now);
    // Each login opens a session with its own uk and does not hand back the earlier one.
    EXPECT_NE(reply["header"]["uk"], f.uk);
}

// The four cases run in order on one fixture, and each leaves its changes behind: the third signs
// in a second player and the fourth moves the clock. Keep the clock case last, or every session
// before it would be stale for the cases that follow.
TEST(Gateway, SessionMustBeKnownFreshAndTheCallersOwn) {
    BackendFixture f;
    f.SignIn("a");
    // Saved now because the third case signs in again, which replaces the uk and uid held by the
    // fixture.
    std::string ukA = f.uk;
    int64_t uidA = f.uid;
    struct Case {
        const char* name;
        std::function<Json(BackendFixture&)> send;
    };
    std::vector<Case> cases = {
        {"no uk",
         [](BackendFixture& g) {
             // A new number for each case keeps the call from matching an earlier one, so that the
             // uk alone decides the outcome.
             auto h = g.Header(true, ++g.st);
             h.erase("uk");
             return g.Send(g.uid, Body("gameInit"), h);
         }},
        {"unknown uk",
         [](BackendFixture& g) {
             auto h = g.Header(true, ++g.st);
             h["uk"] = "feed";
             return g.Send(g.uid, Body("gameInit"), h);
         }},
        {"another player's uk",
         [&](BackendFixture& g) {
             // After this sign-in the packet names player b but carries a's uk. That session
             // exists and is still fresh, so it is refused only because it belongs to another uid.
             g.SignIn("b");
             auto h = g.Header(true, ++g.st);
             h["uk"] = ukA;
             return g.Send(g.uid, Body("gameInit"), h);
         }},
        {"stale uk",
         [&](BackendFixture& g) {
             // Ten days are 864000 seconds, and one second more puts the session past its age. The
             // uid and uk sent are a matching pair here, so age is the only reason left.
             g.now += 10 * 24 * 3600 + 1;
             auto h = g.Header(true, ++g.st);
             h["uk"] = ukA;
             return g.Send(uidA, Body("gameInit"), h);
         }},
    };
    for (auto& c : cases) {
        auto reply = c.send(f);
        EXPECT_EQ(BackendFixture::ErrCode(reply), 110) << c.name;
        EXPECT_EQ(reply["body"]["method"], "gameInit") << c.name;
    }
}

// A call is recognised by player, sequence number and content. The session does not matter, as the
// replay arrives under a different uk than the first call.
TEST(Gateway, ARepeatedSequenceNumberIsAnsweredOnceAndNotAppliedAgain) {
    BackendFixture f;
    f.SignIn();
    auto first = f.Call(PassBody(1, 30));
    ASSERT_EQ(BackendFixture::ErrCode(first), 0);
    // The fixture's counter holds the number of the call just made; it is kept so that the retry
    // can go out under the same one.
    int64_t passSt = f.st;
    // A new session re-sends the same call as a retry.
    auto relogin = f.Send(f.uid, {{"method", "login"}}, f.Header(false));
    f.uk = relogin["header"]["uk"];
    auto header = f.Header(true, passSt);
    header["flg"] = 1;
    auto replay = f.Send(f.uid, PassBody(1, 30), header);
    // The whole reply is compared, header included, so the second answer must be the stored one
    // and not a newly built reply.
    EXPECT_EQ(replay, first);
    auto s = f.State();
    EXPECT_EQ(s["user"]["level"], 2);
    EXPECT_EQ(s["user"]["star"], 1);
    // A new player has 500 coins, and the 30 from the level are paid once: 500 + 30 = 530.
    EXPECT_EQ(s["user"]["coin"], 530);
}

TEST(Gateway, StaleSessionsGoAtTheNextLogin) {
    BackendFixture f;
    f.SignIn();
    // Counts the rows in the database itself, since no reply tells how many sessions are kept. The
    // statement is prepared anew on each call and so sees the current rows.
    auto sessions = [&f] {
        Server::Statement count(f.db, "SELECT COUNT(*) FROM sessions");
        count.Step();
        return count.Int(0);
    };
    f.Send(f.uid, {{"method", "login"}}, f.Header(false));
    // One session from SignIn and one from the login above.
    EXPECT_EQ(sessions(), 2) << "a live session stays";
    f.now += 10 * 24 * 3600 + 1;
    f.Send(f.uid, {{"method", "login"}}, f.Header(false));
    // Both earlier sessions are now past ten days and are deleted, which leaves the one this login
    // opened.
    EXPECT_EQ(sessions(), 1);
}

TEST(Gateway, AnotherCallUnderAUsedSequenceNumberIsAppliedAndThenReplayed) {
    // A client killed before its preferences were written comes back with its session but an older
    // sequence number, and sends new calls under numbers the server has already seen.
    BackendFixture f;
    f.SignIn();
    f.Call(PassBody(1, 30));
    int64_t reused = f.st;
    // The number was used by a pass of level 1, but the body differs, so this counts as a new call
    // and is applied.
    auto next = f.Send(f.uid, PassBody(2, 40), f.Header(true, reused));
    EXPECT_EQ(BackendFixture::ErrCode(next), 0);
    // The reply stored under this number is now that of level 2, so the same body sent once more
    // gets it back without a second payment.
    auto again = f.Send(f.uid, PassBody(2, 40), f.Header(true, reused));
    EXPECT_EQ(again, next);
    auto s = f.State();
    EXPECT_EQ(s["user"]["level"], 3);
    EXPECT_EQ(s["user"]["star"], 2);
    // 500 to start with, 30 for level 1 and 40 for level 2, each paid once.
    EXPECT_EQ(s["user"]["coin"], 570);
}

// gameInit is exempt from replay because its reply is a picture of the account. A stored one would
// still show 500 coins and level 1, although a level has been passed since.
TEST(Gateway, GameInitIsAnsweredAfreshUnderARepeatedNumber) {
    BackendFixture f;
    f.SignIn();
    f.Call(Body("gameInit"));
    int64_t initSt = f.st;
    f.Call(PassBody(1, 30));
    auto again = f.Send(f.uid, Body("gameInit"), f.Header(true, initSt));
    EXPECT_EQ(again["body"]["user"]["coin"], 530);
    EXPECT_EQ(again["body"]["user"]["level"], 2);
}

// Refusals are stored like successes. The repeat uses f.st, the number the refused call went out
// under, and must return an equal reply.
TEST(Gateway, ARefusedCallIsAnsweredTheSameWhenRepeated) {
    BackendFixture f;
    f.SignIn();
    auto refused = f.Call(Body("buyBundle", {{"bundleId", 205}, {"num", 1}}));
    EXPECT_EQ(BackendFixture::ErrCode(refused), 1002);
    auto again = f.Send(f.uid, Body("buyBundle", {{"bundleId", 205}, {"num", 1}}), f.Header(true, f.st));
    EXPECT_EQ(again, refused);
}

TEST(Gateway, NewPlayersStartUpData) {
    BackendFixture f;
    f.SignIn();
    auto reply = f.Call(Body("gameInit"));
    ASSERT_EQ(BackendFixture::ErrCode(reply), 0);
    auto& body = reply["body"];
    EXPECT_EQ(body["method"], "gameInit");
    // Exact equality works because the server reads its time from the fixture's clock, which moves
    // only when a test sets it.
    EXPECT_EQ(body["serverTime"], f.now);
    EXPECT_EQ(body["globalConfig"]["lifeMaxCount"], 5);
    EXPECT_EQ(body["globalConfig"]["lifeRecoverTimeInterval"], 1800);
    EXPECT_EQ(body["globalConfig"]["conWinGiftUnlockLevel"], 5);
    EXPECT_EQ(body["globalConfig"]["grandTaskUnlockLevel"], 8);
    EXPECT_EQ(body["user"]["uid"], f.uid);
    EXPECT_EQ(body["user"]["name"], "玩家");
    EXPECT_EQ(body["user"]["level"], 1);
    EXPECT_EQ(body["user"]["life"], 5);
    EXPECT_EQ(body["userExtend"]["tutorialStep"], 0);
    EXPECT_EQ(body["userExtend"]["chapters"][0]["chapterId"], 1);
    EXPECT_EQ(body["userExtend"]["chapters"][0]["status"], 1);
    EXPECT_GT(body["userExtend"]["grandTask"]["endTime"].get<int64_t>(), f.now);
    // The account must not expose a member named server to the client.
    EXPECT_FALSE(body.contains("server"));
}

TEST(Gateway, NewPlayerOverlayMergesObjectsAndReplacesArrays) {
    // Objects in the overlay are merged member by member, so setting tutorialStep leaves the
    // default chapters in place. An array such as props replaces the default array as a whole.
    BackendFixture f(false, Json{{"userExtend", {{"tutorialStep", 6}}},
                                 {"props", Json::array({{{"propId", 101}, {"num", 4}}})}});
    f.SignIn();
    auto body = f.Call(Body("gameInit"))["body"];
    EXPECT_EQ(body["userExtend"]["tutorialStep"], 6);
    EXPECT_EQ(body["userExtend"]["chapters"][0]["chapterId"], 1);
    EXPECT_EQ(body["props"], Json::array({{{"propId", 101}, {"num", 4}}}));
}

// The steps share one account and build on each other, so coins is the running balance: 500 + 100
// = 600 after the first code, unchanged by the three rejected tries, then 800 after the second
// code. The trailing blank in the fourth step is not trimmed, which makes it an unknown code.
TEST(Gateway, GiftCodesAreSingleUsePerAccount) {
    BackendFixture f;
    f.SignIn();
    struct Step {
        const char* code;
        const char* status;
        int64_t coins;
    };
    for (auto step :
         {Step{"LANTERN2027", "OK", 600}, Step{"LANTERN2027", "USED", 600}, Step{"NOPE", "INVALID", 600},
          Step{"LANTERN2027 ", "INVALID", 600}, Step{"LANTERNFRIENDS", "OK", 800}}) {
        auto reply = f.Call(Body("redeem", {{"cdkey", step.code}}));
        // A used or unknown code is not a failed call: errCode stays 0 and the outcome is in
        // status.
        EXPECT_EQ(BackendFixture::ErrCode(reply), 0) << step.code;
        EXPECT_EQ(reply["body"]["status"], step.status) << step.code;
        EXPECT_EQ(f.State()["user"]["coin"], step.coins) << step.code;
    }
    EXPECT_EQ(f.State()["userExtend"]["flag"], 1);
    // Another account may still use it.
    f.SignIn("device-2");
    EXPECT_EQ(f.Call(Body("redeem", {{"cdkey", "LANTERN2027"}}))["body"]["status"], "OK");
}

TEST(Gateway, MalformedRequestsAreRefusedAndChangeNothing) {
    BackendFixture f;
    f.SignIn();
    auto before = f.State();
    // The query is built by hand because these bodies go to the gateway as raw text, without the
    // fixture's packet around them.
    std::string query = "uid=" + std::to_string(f.uid) + "&_t=0&_v=1.0";
    const char* bodies[] = {"",
                            "not json",
                            "[]",
                            R"({"body":{}})",
                            R"({"header":{}})",
                            R"({"body":{"method":7},"header":{}})",
                            R"({"body":[],"header":{}})",
                            R"({"body":{"method":"passLevel"},"header":"x"})"};
    for (const char* text : bodies) {
        auto reply = Engine::ParseJson(f.backend->Gateway(query, text).Body);
        // Even input that is not JSON must be answered with a reply that parses, so that the
        // client finds an errCode in it.
        ASSERT_TRUE(reply) << text;
        EXPECT_EQ(reply.Value["header"]["errCode"], 400) << text;
    }
    // A well-formed call, refused only for its number: sequence numbers start at 1.
    EXPECT_EQ(BackendFixture::ErrCode(f.Send(f.uid, PassBody(1), f.Header(true, 0))), 400) << "st 0";
    std::string huge(Server::Backend::kMaxBody + 1, ' ');
    EXPECT_EQ(Engine::ParseJson(f.backend->Gateway(query, huge).Body).Value["header"]["errCode"], 400);
    EXPECT_EQ(f.State(), before);
}

TEST(Register, TheRawQueryKeepsPlusAndSlash) {
    BackendFixture f;
    // An identity chosen so that its Base64 holds "+" and "/".
    std::string info =
        Engine::Base64::Encode(Engine::DumpJson(Json{{"sk", "?>>?~~~"}, {"pf", "LinuxPlayer"}}));
    // Guards the premise: if the encoded text held neither character, the test would pass without
    // checking anything.
    ASSERT_NE(info.find_first_of("+/"), std::string::npos) << info;
    auto first = Engine::ParseJson(f.backend->Register("info=" + info).Body).Value;
    auto again = Engine::ParseJson(f.backend->Register("info=" + info).Body).Value;
    EXPECT_GT(first["uid"].get<int64_t>(), 0);
    EXPECT_EQ(first["isNew"], true);
    // The identity is the key: registering it again returns the same uid with isNew false and
    // makes no second account.
    EXPECT_EQ(again["uid"], first["uid"]);
    EXPECT_EQ(again["isNew"], false);
}

TEST(Register, RefusesWhatIsNotAnIdentity) {
    BackendFixture f;
    // In order: no info, an empty one, broken Base64, an array, an empty sk, a numeric sk, and a
    // usable sk beside a value nested 1000 deep. Registration refuses through the HTTP status,
    // whereas the gateway puts its code in the reply's header.
    for (std::string query : {std::string(""), std::string("info="), std::string("info=!!!"),
                              "info=" + Engine::Base64::Encode(std::string("[1]")),
                              "info=" + Engine::Base64::Encode(std::string(R"({"sk":""})")),
                              "info=" + Engine::Base64::Encode(std::string(R"({"sk":5})")),
                              "info=" + Engine::Base64::Encode(R"({"sk":"a","x":)" + std::string(1000, '[') +
                                                               std::string(1000, ']') + "}")}) {
        EXPECT_EQ(f.backend->Register(query).Status, 400) << query;
    }
}

TEST(App, AnswersTheThreeSwitches) {
    BackendFixture f;
    auto app = Engine::ParseJson(f.backend->App().Body).Value;
    EXPECT_EQ(app,
              (Json{{"taptapLoginOnly", false}, {"allowGuestLogin", true}, {"appleCommitVersion", false}}));
}

TEST(RawQuery, FindsMembersWithoutDecoding) {
    EXPECT_EQ(Server::RawQueryValue("uid=12&_t=3&_v=1.0", "uid"), "12");
    // The name must match from the start of a member, so the tail of xuid is not taken for uid.
    EXPECT_EQ(Server::RawQueryValue("xuid=1&uid=2", "uid"), "2");
    EXPECT_EQ(Server::RawQueryValue("info=a+b/c==", "info"), "a+b/c==");
    EXPECT_EQ(Server::RawQueryValue("uid", "uid"), "");
}

TEST(Gateway, ADeeplyNestedBodyIsRefused) {
    BackendFixture f;
    f.SignIn();
    auto before = f.State();
    std::string nested(20000, '[');
    // The brackets are balanced, so the text is valid JSON and only its depth can cause the
    // refusal.
    nested += std::string(20000, ']');
    std::string packet = R"({"body":{"propId":101,"num":1,"x":)" + nested +
                         R"(,"method":"useProp"},"header":)" + Engine::DumpJson(f.Header(true, ++f.st)) + "}";
    auto reply =
        Engine::ParseJson(f.backend->Gateway("uid=" + std::to_string(f.uid) + "&_t=0&_v=1.0", packet).Body);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply.Value["header"]["errCode"], 400);
    EXPECT_EQ(f.State(), before);
}
