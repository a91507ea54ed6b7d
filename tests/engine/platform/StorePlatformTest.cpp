#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/StorePlatform.h"

using namespace Engine;

namespace {

StorePlatformConfig Config() {
    StorePlatformConfig c;
    c.clientId = "abcdefghij01234567";
    c.clientToken = "ABCDEFGHIJabcdefghij0123456789ABCDEFGHIJ";
    c.region = "mainland";
    return c;
}

// What one sign-in attempt ended with.
struct Outcome {
    std::optional<StoreUser> user;
    std::optional<int> failure;
};

class StorePlatformTest : public ::testing::Test {
protected:
    StorePlatform& Store() { return rt.Service<StorePlatform>(); }
    Outcome SignIn(bool guest) {
        Outcome o;
        auto ok = [&](const StoreUser& u) { o.user = u; };
        auto failed = [&](int code, const std::string&) { o.failure = code; };
        if (guest)
            Store().LoginAnonymously(ok, failed);
        else
            Store().LoginWithAccount(ok, failed);
        EXPECT_FALSE(o.user || o.failure) << "answers come from a later frame, never inside the call";
        rt.StepFrames(1);
        return o;
    }
    Runtime rt;
};

struct SignInCase {
    const char* name;
    StoreAccountMode mode;
    bool guest;
    bool alreadySignedIn;
    std::optional<bool> signsInAsGuest; // empty: the sign-in fails
    std::optional<int> failure;
};
void PrintTo(const SignInCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreSignIn : public StorePlatformTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(StoreSignIn, AnswersAsTheChosenAccountWould) {
    const auto& c = GetParam();
    ASSERT_TRUE(Store().Init(Config()));
    Store().SetAccountMode(c.mode);

    std::optional<bool> current;
    Store().GetCurrentUser([&](const StoreUser* u) { current = u != nullptr; });
    rt.StepFrames(1);
    EXPECT_EQ(current, c.alreadySignedIn);

    Outcome o = SignIn(c.guest);
    EXPECT_EQ(o.failure, c.failure);
    ASSERT_EQ(o.user.has_value(), c.signsInAsGuest.has_value());
    if (!o.user) return;
    EXPECT_EQ(o.user->isGuest, *c.signsInAsGuest);
    EXPECT_FALSE(o.user->objectId.empty());
    EXPECT_FALSE(o.user->accessToken.empty());
    EXPECT_EQ(o.user->nickname.has_value(), !o.user->isGuest);

    // Signed in, the device now has a current user; signed out, none.
    Store().GetCurrentUser([&](const StoreUser* u) { current = u && u->objectId == o.user->objectId; });
    rt.StepFrames(1);
    EXPECT_EQ(current, true);
    Store().Logout();
    Store().GetCurrentUser([&](const StoreUser* u) { current = u != nullptr; });
    rt.StepFrames(1);
    EXPECT_EQ(current, false);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, StoreSignIn,
    ::testing::Values(
        SignInCase{"SignedInAccount", StoreAccountMode::SignedIn, false, true, false, {}},
        SignInCase{"GuestAsksForGuest", StoreAccountMode::Guest, true, false, true, {}},
        SignInCase{"GuestAsksForAccount", StoreAccountMode::Guest, false, false, false, {}},
        SignInCase{
            "CancelledAccount", StoreAccountMode::Cancel, false, false, {}, StorePlatform::kLoginCancelled},
        SignInCase{
            "CancelledGuest", StoreAccountMode::Cancel, true, false, {}, StorePlatform::kLoginCancelled}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorePlatformTest, SignInBeforeInitFailsAndInitNeedsTheClientPair) {
    Outcome o = SignIn(false);
    EXPECT_EQ(o.failure, StorePlatform::kNotInitialised);
    std::vector<std::pair<int, std::string>> logged;
    Store().SetLogHook([&](int level, const std::string& m) { logged.emplace_back(level, m); });
    StorePlatformConfig noToken = Config();
    noToken.clientToken.clear();
    EXPECT_FALSE(Store().Init(noToken));
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back().first, StorePlatform::Error);
    EXPECT_TRUE(Store().Init(Config()));
    EXPECT_TRUE(SignIn(false).user.has_value());
}

TEST_F(StorePlatformTest, EachSignInGetsAFreshTokenThatNeverReachesTheLog) {
    LogCapture capture;
    std::vector<std::string> sdkLog;
    Store().SetLogHook([&](int, const std::string& m) { sdkLog.push_back(m); });
    ASSERT_TRUE(Store().Init(Config()));
    Outcome a = SignIn(false), b = SignIn(false);
    ASSERT_TRUE(a.user && b.user);
    EXPECT_EQ(a.user->objectId, b.user->objectId);
    EXPECT_NE(a.user->accessToken, b.user->accessToken);
    EXPECT_EQ(a.user->LogText().find(a.user->objectId), std::string::npos);
    for (const std::string& secret : {a.user->accessToken, a.user->objectId, Config().clientToken}) {
        EXPECT_FALSE(capture.Contains(secret));
        for (const auto& line : sdkLog)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(StorePlatformTest, PlayTimeCheckAnswersItsHandlerOnALaterFrame) {
    std::vector<int> codes;
    Store().InitPlayTimeUi({true, false, Config().clientId},
                           [&](int code, const std::string&) { codes.push_back(code); });
    Store().PlayTimeEnterGame();
    EXPECT_FALSE(Store().PlayerInGame()) << "nothing is reported before the check started";

    Store().StartPlayTime("store-account-0001");
    EXPECT_TRUE(codes.empty());
    rt.StepFrames(1);
    EXPECT_EQ(codes, std::vector<int>{StorePlatform::kPlayTimeAllowed});

    Store().PlayTimeEnterGame();
    EXPECT_TRUE(Store().PlayerInGame());
    Store().PlayTimeLeaveGame();
    EXPECT_FALSE(Store().PlayerInGame());

    Store().SetPlayTimeAnswer(StorePlatform::kPlayTimeRefused);
    Store().StartPlayTime("store-account-0001");
    rt.StepFrames(1);
    // A later message of the component (time ran out) reaches the same handler.
    Store().DeliverPlayTimeResult(StorePlatform::kPlayTimeRefused, "time is up");
    EXPECT_EQ(codes, (std::vector<int>{StorePlatform::kPlayTimeAllowed, StorePlatform::kPlayTimeRefused,
                                       StorePlatform::kPlayTimeRefused}));
}

TEST(StorePlatformChoice, ParsesTheFlagValues) {
    EXPECT_EQ(StorePlatform::ParseAccountMode("signed-in"), StoreAccountMode::SignedIn);
    EXPECT_EQ(StorePlatform::ParseAccountMode("guest"), StoreAccountMode::Guest);
    EXPECT_EQ(StorePlatform::ParseAccountMode("cancel"), StoreAccountMode::Cancel);
    EXPECT_EQ(StorePlatform::ParseAccountMode("Guest"), std::nullopt);
    EXPECT_EQ(StorePlatform::ParseAccountMode(""), std::nullopt);
    EXPECT_EQ(StorePlatform::ParsePlayTimeAnswer("allowed"), StorePlatform::kPlayTimeAllowed);
    EXPECT_EQ(StorePlatform::ParsePlayTimeAnswer("refused"), StorePlatform::kPlayTimeRefused);
    EXPECT_EQ(StorePlatform::ParsePlayTimeAnswer("1050"), 1050);
    EXPECT_EQ(StorePlatform::ParsePlayTimeAnswer("50x"), std::nullopt);
}

TEST(StorePlatformChoice, EnvironmentChoosesTheAccountAndTheAnswer) {
    ::setenv("LANTERVALE_STORE_ACCOUNT", "cancel", 1);
    ::setenv("LANTERVALE_STORE_PLAY_TIME", "refused", 1);
    ::setenv("LANTERVALE_STORE_USER_ID", "run-42", 1);
    std::optional<StoreAccountMode> mode;
    std::optional<int> answer;
    {
        Runtime rt;
        mode = rt.Service<StorePlatform>().AccountMode();
        answer = rt.Service<StorePlatform>().PlayTimeAnswer();
        rt.Service<StorePlatform>().SetAccountMode(StoreAccountMode::SignedIn);
        ASSERT_TRUE(rt.Service<StorePlatform>().Init(Config()));
        std::string id;
        rt.Service<StorePlatform>().GetCurrentUser([&](const StoreUser* u) { id = u ? u->objectId : ""; });
        rt.StepFrames(1);
        EXPECT_EQ(id, "run-42");
    }
    ::unsetenv("LANTERVALE_STORE_ACCOUNT");
    ::unsetenv("LANTERVALE_STORE_PLAY_TIME");
    ::unsetenv("LANTERVALE_STORE_USER_ID");
    EXPECT_EQ(mode, StoreAccountMode::Cancel);
    EXPECT_EQ(answer, StorePlatform::kPlayTimeRefused);
    Runtime rt;
    EXPECT_EQ(rt.Service<StorePlatform>().AccountMode(), StoreAccountMode::SignedIn) << "the default";
    EXPECT_EQ(rt.Service<StorePlatform>().PlayTimeAnswer(), StorePlatform::kPlayTimeAllowed);
}

} // namespace
