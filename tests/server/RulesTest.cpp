// The backend's authoritative rules: each row starts a player from an overlay, sends calls, and
// checks the error code of the last one and the account afterwards.
#include <functional>

#include <gtest/gtest.h>

#include "ServerFixture.h"

using namespace ServerTest;
using Engine::Json;

namespace {

// A prop without an entry counts as 0, so a row cannot tell a missing entry from one whose num is
// 0.
int64_t Prop(const Json& state, int id) {
    for (auto& p : state["props"])
        if (p["propId"] == id) return p["num"].get<int64_t>();
    return 0;
}
// The value is the time at which the buff ends, in seconds on the server's clock, and not a
// duration. 0 stands for no such buff.
int64_t Buff(const Json& state, int id) {
    for (auto& b : state["buffs"])
        if (b["buffId"] == id) return b["buffTime"].get<int64_t>();
    return 0;
}
// Returns a pointer into the state passed in, valid only while that state lives, or nullptr when
// the chapter has no entry. Rows that dereference it directly rely on the chapter being there.
const Json* Chapter(const Json& state, int id) {
    for (auto& c : state["userExtend"]["chapters"])
        if (c["chapterId"] == id) return &c;
    return nullptr;
}

// A fixed time makes the expected timestamps exact. The player signs in at T0 and the calls go out
// at T0 + 60, which is why the rows count from T0 + 60.
constexpr int64_t T0 = 1'800'000'000;

// The overlay changes the new player's defaults before sign-in, and the calls are then sent in
// order. lastErrCode belongs to the last call alone. check may be nullptr when the error code says
// enough. The name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
struct RuleCase {
    const char* name;
    Json overlay;
    std::vector<Json> calls;
    int lastErrCode;
    std::function<void(const Json& state)> check;
};

// Values a row does not set are those of a new player: level 1, 500 coins, 5 lives, no stars. For
// the first nickname row, removing the angle brackets, the slash, the control character and the
// outer blanks leaves "bLantern keeper of the bridgeb". Its first 16 characters end in a blank,
// which is trimmed too, so 15 remain. The second nickname row shows that the limit of 16 counts
// characters and not bytes.
std::vector<RuleCase> Cases() {
    return {
        {"StartLevelTakesOneLifeAndStartsTheClockFromAFullStock",
         Json::object(),
         {StartBody(1)},
         0,
         [](const Json& s) {
             EXPECT_EQ(s["user"]["life"], 4);
             // With a full stock no recovery was running, so the clock starts at the time of this
             // call.
             EXPECT_EQ(s["user"]["lifeUpdateTime"], T0 + 60);
         }},
        {"StartLevelRefillsFirstThenTakes",
         {{"user", {{"life", 2}, {"lifeUpdateTime", T0 + 60 - 3 * 1800 - 5}}}},
         {StartBody(1)},
         0,
         [](const Json& s) {
             // Three whole intervals came back (2 + 3 = 5, the cap), then one was spent from the cap.
             EXPECT_EQ(s["user"]["life"], 4);
             // 3 × 1800 + 5 seconds have passed. The 5 left over are dropped because the refill
             // reached the cap, and the clock starts anew with the life just spent.
             EXPECT_EQ(s["user"]["lifeUpdateTime"], T0 + 60);
         }},
        {"StartLevelAtZeroLivesIsRefused",
         {{"user", {{"life", 0}, {"lifeUpdateTime", T0 + 60}}}},
         {StartBody(1)},
         1001,
         [](const Json& s) { EXPECT_EQ(s["user"]["life"], 0); }},
        {"StartLevelUnderTheLifeBuffTakesNothing",
         {{"user", {{"life", 0}}}, {"buffs", Json::array({{{"buffId", 262}, {"buffTime", T0 + 3600}}})}},
         {StartBody(1)},
         0,
         [](const Json& s) { EXPECT_EQ(s["user"]["life"], 0); }},
        {"TheClientsLifeBuffClaimIsIgnored",
         {{"user", {{"life", 3}, {"lifeUpdateTime", T0 + 60}}}},
         {StartBody(1)},
         0,
         [](const Json& s) { EXPECT_EQ(s["user"]["life"], 2); }},
        {"StartLevelDeductsUsedProps",
         {{"props", Json::array({{{"propId", 101}, {"num", 2}}})}},
         {StartBody(1, Json::array({101}))},
         0,
         [](const Json& s) { EXPECT_EQ(Prop(s, 101), 1); }},
        {"StartLevelWithAPropNotOwnedChangesNothing",
         Json::object(),
         {StartBody(1, Json::array({102}))},
         1007,
         [](const Json& s) {
             // The missing prop stops the whole call, so the life is not taken either.
             EXPECT_EQ(s["user"]["life"], 5);
             EXPECT_EQ(Prop(s, 102), 0);
         }},
        {"PassLevelWithoutStartAddsAStarCoinsAndALevel",
         Json::object(),
         {PassBody(1, 22)},
         0,
         [](const Json& s) {
             // A pass is accepted without a preceding start, so a lost start call does not cost
             // the player the level.
             EXPECT_EQ(s["user"]["level"], 2);
             EXPECT_EQ(s["user"]["star"], 1);
             EXPECT_EQ(s["user"]["coin"], 500 + 22);
         }},
        {"PassLevelCoinsAreBounded",
         Json::object(),
         {PassBody(1, 1'000'000)},
         0,
         [](const Json& s) { EXPECT_EQ(s["user"]["coin"], 500 + Server::GameRules::MaxLevelCoins(false)); }},
        {"NegativeCoinsPayNothing",
         Json::object(),
         {PassBody(1, -50)},
         0,
         [](const Json& s) { EXPECT_EQ(s["user"]["coin"], 500); }},
        {"PassLevelAheadOfTheServerIsRefused",
         Json::object(),
         {PassBody(3)},
         1007,
         [](const Json& s) { EXPECT_EQ(s["user"]["level"], 1); }},
        {"PassOfALevelAlreadyLeftAddsNothing",
         {{"user", {{"level", 4}}}},
         {PassBody(3)},
         0,
         [](const Json& s) {
             // The server is at level 4, so a pass of level 3 is old news. It is answered with 0
             // but adds neither level nor star, while a pass ahead of the server is refused with
             // 1007.
             EXPECT_EQ(s["user"]["level"], 4);
             EXPECT_EQ(s["user"]["star"], 0);
         }},
        {"LevelSixGivesThreeOfEachFrontBooster",
         {{"user", {{"level", 6}}}},
         {PassBody(6)},
         0,
         [](const Json& s) {
             // The gift comes with passing level 6 itself, on top of the usual reward, and all
             // three props start from nothing.
             for (int id : {101, 102, 103})
                 EXPECT_EQ(Prop(s, id), 3) << id;
         }},
        {"LevelSevenGivesThreeHammers",
         {{"user", {{"level", 7}}}},
         {PassBody(7)},
         0,
         [](const Json& s) { EXPECT_EQ(Prop(s, 201), 3); }},
        {"LevelEighteenGivesThreeClovers",
         {{"user", {{"level", 18}}}},
         {PassBody(18)},
         0,
         [](const Json& s) { EXPECT_EQ(Prop(s, 205), 3); }},
        {"AtLevelMaxTheLevelStillRises",
         {{"user", {{"level", 50}}}},
         {PassBody(50)},
         0,
         [](const Json& s) { EXPECT_EQ(s["user"]["level"], 51); }},
        {"BeyondLevelMaxTheLevelStays",
         {{"user", {{"level", 51}}}},
         {PassBody(51)},
         0,
         [](const Json& s) {
             // 51 is one past the last level and the highest value the account reaches. Passes
             // there leave the level alone but still earn a star.
             EXPECT_EQ(s["user"]["level"], 51);
             EXPECT_EQ(s["user"]["star"], 1);
         }},
        {"WinJustBelowTheStreakLevelStartsTheStreak",
         {{"user", {{"level", 4}}}},
         {StartBody(4), PassBody(4)},
         0,
         [](const Json& s) { EXPECT_EQ(s["userExtend"]["continuedWinCount"], 1); }},
        {"WinBelowThatLeavesItAtZero",
         {{"user", {{"level", 2}}}, {"userExtend", {{"continuedWinCount", 3}}}},
         {StartBody(2), PassBody(2)},
         0,
         [](const Json& s) { EXPECT_EQ(s["userExtend"]["continuedWinCount"], 0); }},
        {"FromTheStreakLevelEachWinAddsOne",
         {{"user", {{"level", 9}}}, {"userExtend", {{"continuedWinCount", 2}}}},
         {StartBody(9), PassBody(9)},
         0,
         [](const Json& s) { EXPECT_EQ(s["userExtend"]["continuedWinCount"], 3); }},
        {"AStartedLevelPutsTheStreakAtStake",
         {{"user", {{"level", 9}}}, {"userExtend", {{"continuedWinCount", 2}}}},
         {StartBody(9)},
         0,
         [](const Json& s) { EXPECT_EQ(s["userExtend"]["continuedWinCount"], 0); }},
        {"GrandTaskDoesNotCountAtTheUnlockLevel",
         {{"user", {{"level", 8}}}},
         {PassBody(8, 10, 15)},
         0,
         [](const Json& s) { EXPECT_EQ(s["userExtend"]["grandTask"]["targetCount"], 0); }},
        {"GrandTaskCountsAboveItAndPaysCrossedSteps",
         {{"user", {{"level", 9}}}},
         {PassBody(9, 0, 55)},
         0,
         [](const Json& s) {
             // Step 1 (20, 100 coins) and step 2 (30, a rocket) are crossed; 5 count towards step 3.
             EXPECT_EQ(s["userExtend"]["grandTask"]["taskId"], 3);
             // 55 - 20 - 30 = 5. One pass can cross several steps, and what remains is carried
             // into the next.
             EXPECT_EQ(s["userExtend"]["grandTask"]["targetCount"], 5);
             // Only step 1 pays coins; step 2 pays the rocket, which is prop 101.
             EXPECT_EQ(s["user"]["coin"], 500 + 100);
             EXPECT_EQ(Prop(s, 101), 1);
         }},
        {"GrandTaskCountsOnATaskWhoseTimeRanOut",
         {{"user", {{"level", 9}}}, {"userExtend", {{"grandTask", {{"taskId", 1}, {"endTime", T0}}}}}},
         {PassBody(9, 0, 25)},
         0,
         [](const Json& s) {
             // The end time T0 lies 60 seconds before the call, yet the count goes on: 25 - 20 = 5
             // is carried into step 2 and step 1 still pays its 100 coins.
             EXPECT_EQ(s["userExtend"]["grandTask"]["taskId"], 2);
             EXPECT_EQ(s["userExtend"]["grandTask"]["targetCount"], 5);
             EXPECT_EQ(s["user"]["coin"], 600);
         }},
        {"GrandTaskCountDoublesUnderTheRewardBuff",
         {{"user", {{"level", 9}}}, {"buffs", Json::array({{{"buffId", 261}, {"buffTime", T0 + 3600}}})}},
         {PassBody(9, 0, 7)},
         0,
         [](const Json& s) { EXPECT_EQ(s["userExtend"]["grandTask"]["targetCount"], 14); }},
        {"GrandTaskChestStepOpensTheChest",
         {{"user", {{"level", 9}}}, {"userExtend", {{"grandTask", {{"taskId", 3}, {"targetCount", 39}}}}}},
         {PassBody(9, 0, 1)},
         0,
         [](const Json& s) {
             // Wooden chest: 100 coins and a rocket.
             EXPECT_EQ(s["user"]["coin"], 600);
             // The count goes from 39 to 40, which completes step 3. The chest is paid out at once
             // as its contents and not kept as an item.
             EXPECT_EQ(Prop(s, 101), 1);
         }},
        {"GrandTaskLastStepPaysOnceAndThenOnlyCounts",
         {{"user", {{"level", 9}}}, {"userExtend", {{"grandTask", {{"taskId", 10}, {"targetCount", 190}}}}}},
         {PassBody(9, 0, 15), PassBody(10, 0, 20)},
         0,
         [](const Json& s) {
             // The golden chest once (500 coins, two rockets), however far the count goes past it.
             EXPECT_EQ(s["userExtend"]["grandTask"]["taskId"], 10);
             // The last step does not subtract its target or move on: 190 + 15 + 20 = 225. The
             // second pass is for level 10 because the first one raised the level.
             EXPECT_EQ(s["userExtend"]["grandTask"]["targetCount"], 225);
             EXPECT_EQ(s["user"]["coin"], 500 + 500);
             // Two rockets come from a single chest; a second payment would make four.
             EXPECT_EQ(Prop(s, 101), 2);
         }},
        {"GrandTaskBuffStepIsMinutes",
         {{"user", {{"level", 9}}}, {"userExtend", {{"grandTask", {{"taskId", 4}, {"targetCount", 49}}}}}},
         {PassBody(9, 0, 1)},
         0,
         [](const Json& s) { EXPECT_EQ(Buff(s, 262), T0 + 60 + 30 * 60); }},
        {"BuyBundleChargesAndGivesLives",
         {{"user", {{"coin", 1000}, {"life", 1}}}},
         {Body("buyBundle", {{"bundleId", 3}, {"num", 1}})},
         0,
         [](const Json& s) {
             // Bundle 3 costs 900 coins: 1000 - 900 = 100.
             EXPECT_EQ(s["user"]["coin"], 100);
             // The bundle adds five lives to the one left. Bought lives may exceed the cap of 5,
             // which limits only recovery over time.
             EXPECT_EQ(s["user"]["life"], 6);
         }},
        {"BoosterBundleGoesToStock",
         {{"user", {{"coin", 700}}}},
         {Body("buyBundle", {{"bundleId", 101}, {"num", 1}})},
         0,
         [](const Json& s) {
             // 700 - 600 = 100, and the three boosters go into the stock.
             EXPECT_EQ(s["user"]["coin"], 100);
             EXPECT_EQ(Prop(s, 101), 3);
         }},
        {"ExtraMovesOfferIsSpentOnTheBoard",
         {{"user", {{"coin", 1300}}}},
         {Body("buyBundle", {{"bundleId", 302}, {"num", 1}})},
         0,
         [](const Json& s) {
             // The offer costs 1200 coins: 1300 - 1200 = 100.
             EXPECT_EQ(s["user"]["coin"], 100);
             // Its contents are used in the level being played, so the server charges for them but
             // must not add them to the stock, where they could be used a second time.
             EXPECT_EQ(Prop(s, 301), 0);
             EXPECT_EQ(Prop(s, 101), 0);
         }},
        {"BundleWithoutEnoughCoinsChangesNothing",
         {{"user", {{"coin", 899}}}},
         {Body("buyBundle", {{"bundleId", 3}, {"num", 1}})},
         1002,
         [](const Json& s) {
             // One coin short of the price of 900, so neither coins nor lives change.
             EXPECT_EQ(s["user"]["coin"], 899);
             EXPECT_EQ(s["user"]["life"], 5);
         }},
        {"UnknownBundleIsRefused",
         Json::object(),
         {Body("buyBundle", {{"bundleId", 9999}, {"num", 1}})},
         1005,
         nullptr},
        {"CompleteTaskPaysStarsAndRecordsTheTask",
         {{"user", {{"star", 3}}}},
         {Body("chapterAction", {{"action", "CompleteTask"}, {"chapterId", 1}, {"taskId", 1}})},
         0,
         [](const Json& s) {
             // Task 1 costs one star. The cost comes from the server's own tables, as the call
             // names only the chapter and the task.
             EXPECT_EQ(s["user"]["star"], 2);
             EXPECT_EQ((*Chapter(s, 1))["taskIds"], Json::array({1}));
         }},
        {"TaskWithTooFewStarsIsRefused",
         Json::object(),
         {Body("chapterAction", {{"action", "CompleteTask"}, {"chapterId", 1}, {"taskId", 1}})},
         1003,
         [](const Json& s) { EXPECT_TRUE((*Chapter(s, 1))["taskIds"].empty()); }},
        {"TheTasksOwnChapterIsUsed",
         {{"user", {{"star", 9}}},
          {"userExtend",
           {{"chapters", Json::array({{{"chapterId", 1}, {"status", 3}, {"taskIds", Json::array()}},
                                      {{"chapterId", 2}, {"status", 1}, {"taskIds", Json::array()}}})}}}},
         {Body("chapterAction", {{"action", "CompleteTask"}, {"chapterId", 1}, {"taskId", 7}})},
         0,
         [](const Json& s) { EXPECT_EQ((*Chapter(s, 2))["taskIds"], Json::array({7})); }},
        {"LastTaskCompletesTheChapter",
         {{"user", {{"star", 9}}},
          {"userExtend",
           {{"chapters",
             Json::array({{{"chapterId", 1}, {"status", 1}, {"taskIds", Json::array({1, 2, 3, 4, 5})}}})}}}},
         {Body("chapterAction", {{"action", "CompleteTask"}, {"chapterId", 1}, {"taskId", 6}})},
         0,
         [](const Json& s) { EXPECT_EQ((*Chapter(s, 1))["status"], 2); }},
        {"ATaskDoneTwiceIsRefused",
         {{"user", {{"star", 9}}}},
         {Body("chapterAction", {{"action", "CompleteTask"}, {"chapterId", 1}, {"taskId", 1}}),
          Body("chapterAction", {{"action", "CompleteTask"}, {"chapterId", 1}, {"taskId", 1}})},
         1004,
         [](const Json& s) { EXPECT_EQ(s["user"]["star"], 8); }},
        {"CollectRewardOnlyFromCompleted",
         Json::object(),
         {Body("chapterAction", {{"action", "CollectReward"}, {"chapterId", 1}, {"taskId", 0}})},
         1004,
         [](const Json& s) { EXPECT_EQ(s["user"]["coin"], 500); }},
        {"CollectRewardGrantsTheChapterRewards",
         {{"userExtend",
           {{"chapters", Json::array({{{"chapterId", 1}, {"status", 2}, {"taskIds", Json::array()}}})}}}},
         {Body("chapterAction", {{"action", "CollectReward"}, {"chapterId", 1}, {"taskId", 0}})},
         0,
         [](const Json& s) {
             // A chapter's status runs from 1, started, through 2, all tasks done, to 3, reward
             // collected. Only a chapter at 2 can pay, and paying moves it to 3.
             EXPECT_EQ((*Chapter(s, 1))["status"], 3);
             // The chapter pays 250 coins on top of the initial 500.
             EXPECT_EQ(s["user"]["coin"], 750);
             for (int id : {101, 102, 103, 201, 202, 203, 205})
                 EXPECT_EQ(Prop(s, id), 1) << id;
         }},
        {"CollectRewardAgainChangesNothing",
         {{"userExtend",
           {{"chapters", Json::array({{{"chapterId", 1}, {"status", 2}, {"taskIds", Json::array()}}})}}}},
         {Body("chapterAction", {{"action", "CollectReward"}, {"chapterId", 1}, {"taskId", 0}}),
          Body("chapterAction", {{"action", "CollectReward"}, {"chapterId", 1}, {"taskId", 0}})},
         1004,
         [](const Json& s) {
             // The first call pays and sets status 3, so the second finds nothing to collect and
             // gets 1004. The amounts below are those of a single payment.
             EXPECT_EQ((*Chapter(s, 1))["status"], 3);
             EXPECT_EQ(s["user"]["coin"], 750);
             for (int id : {101, 102, 103, 201, 202, 203, 205})
                 EXPECT_EQ(Prop(s, id), 1) << id;
         }},
        {"UnlockChapterStartsTheNext",
         {{"userExtend",
           {{"chapters", Json::array({{{"chapterId", 1}, {"status", 3}, {"taskIds", Json::array()}}})}}}},
         {Body("chapterAction", {{"action", "UnlockChapter"}, {"chapterId", 1}, {"taskId", 0}})},
         0,
         [](const Json& s) { EXPECT_EQ((*Chapter(s, 2))["status"], 1); }},
        {"UnlockFromACompletedChapterWhoseRewardIsStillOpenStartsTheNext",
         {{"userExtend",
           {{"chapters", Json::array({{{"chapterId", 1}, {"status", 2}, {"taskIds", Json::array()}}})}}}},
         {Body("chapterAction", {{"action", "UnlockChapter"}, {"chapterId", 1}, {"taskId", 0}})},
         0,
         [](const Json& s) {
             // Unlocking needs the chapter's tasks done, not its reward collected, so status 2 is
             // enough. A chapter still at status 1 is refused with 1004 in the next row.
             EXPECT_EQ((*Chapter(s, 2))["status"], 1);
             EXPECT_EQ((*Chapter(s, 1))["status"], 2) << "its reward can still be collected";
         }},
        {"UnlockFromAStartedChapterIsRefused",
         Json::object(),
         {Body("chapterAction", {{"action", "UnlockChapter"}, {"chapterId", 1}, {"taskId", 0}})},
         1004,
         [](const Json& s) { EXPECT_EQ(Chapter(s, 2), nullptr); }},
        {"UsePropDeducts",
         {{"props", Json::array({{{"propId", 201}, {"num", 1}}})}},
         {Body("useProp", {{"propId", 201}, {"num", 1}})},
         0,
         [](const Json& s) { EXPECT_EQ(Prop(s, 201), 0); }},
        {"UsePropBeyondStockEmptiesItWithoutARefusal",
         {{"props", Json::array({{{"propId", 201}, {"num", 1}}})}},
         {Body("useProp", {{"propId", 201}, {"num", 2}}), Body("useProp", {{"propId", 201}, {"num", 1}})},
         0,
         [](const Json& s) { EXPECT_EQ(Prop(s, 201), 0); }},
        {"CompleteTutorialSetsItsBit",
         {{"userExtend", {{"tutorialStep", 1}}}},
         {Body("completeTutorial", {{"step", 2}})},
         0,
         [](const Json& s) { EXPECT_EQ(s["userExtend"]["tutorialStep"], 3); }},
        {"NicknameIsCleanedAndCut",
         Json::object(),
         {Body("changeNickname", {{"name", "  <b>Lantern\x01 keeper of the bridge</b>  "}})},
         0,
         [](const Json& s) { EXPECT_EQ(s["user"]["name"], "bLantern keeper"); }},
        {"NicknameCutsWholeCharacters",
         Json::object(),
         {Body("changeNickname", {{"name", "灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯"}})},
         0,
         [](const Json& s) { EXPECT_EQ(s["user"]["name"], "灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯"); }},
        {"NicknameWithNothingLeftKeepsTheOldName",
         {{"user", {{"name", "Wren"}}}},
         {Body("changeNickname", {{"name", " <\x01> "}})},
         0,
         [](const Json& s) { EXPECT_EQ(s["user"]["name"], "Wren"); }},
        {"ResetDataWithoutDebugIsRefused",
         Json::object(),
         {Body("resetData",
               {{"coin", 9}, {"level", 0}, {"life", 0}, {"star", 0}, {"reset", false}, {"buffLife", 0}})},
         1006,
         [](const Json& s) { EXPECT_EQ(s["user"]["coin"], 500); }},
        {"UnknownMethodChangesNothing", Json::object(), {Body("grantEverything")}, 404, nullptr},
        {"MissingMemberChangesNothing",
         Json::object(),
         {Body("buyBundle", {{"bundleId", 3}})},
         422,
         [](const Json& s) { EXPECT_EQ(s["user"]["coin"], 500); }},
        {"WrongTypeIsABadRequest",
         Json::object(),
         {Body("buyBundle", {{"bundleId", "3"}, {"num", 1}})},
         400,
         nullptr},
    };
}

// Carries only the row. Each test builds its own backend and player, so rows share no state and
// may run in any order.
class Rules : public testing::TestWithParam<RuleCase> {};

// Runs one row: sign in at T0, send the calls one minute later, then check the last reply and the
// stored account.
TEST_P(Rules, Apply) {
    const RuleCase& c = GetParam();
    BackendFixture f(false, c.overlay);
    // Must come before SignIn, because the account takes its first timestamps from this clock.
    f.now = T0;
    f.SignIn();
    // The minute between sign-in and the calls lets a row tell a time set by a call from one set
    // when the account was made.
    f.now = T0 + 60;
    Json reply;
    // Each reply overwrites the one before. An unexpected refusal of an earlier call therefore
    // shows only through the last error code or the final state.
    for (auto& call : c.calls)
        reply = f.Call(call);
    EXPECT_EQ(BackendFixture::ErrCode(reply), c.lastErrCode) << reply.dump();
    // Refused calls name their method too, even one the server does not know. A row needs at least
    // one call, since back() on an empty list is undefined.
    EXPECT_EQ(reply["body"]["method"], c.calls.back()["method"]);
    // A row given nullptr holds an empty function, and calling that would throw.
    if (c.check) c.check(f.State());
}

INSTANTIATE_TEST_SUITE_P(Backend, Rules, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<RuleCase>& info) {
                             // The row's name replaces the running index, so a failure names its
                             // rule and a single row can be picked with a test filter.
                             return std::string(info.param.name);
                         });

TEST(BackendRules, AChestPaysItsContentOnceAndANameListedTwiceByItsLastAmount) {
    // The callback changes the game's tables for this backend alone. Level 9 is used because the
    // grand task counts only above level 8.
    BackendFixture f(false, Json{{"user", {{"level", 9}}}}, [](std::map<std::string, Json>& tables) {
        for (auto& row : tables["Chest"])
            if (row["Key"] == "ChestWood") row["Content"] = "Coin:100, Rocket:1, Coin:40";
        for (auto& row : tables["GrandTask"])
            if (row["Id"] == 1) {
                // Step 1 now pays a chest with an amount of 3, to show that the amount does not
                // multiply the chest's contents.
                row["RewardType"] = "ChestWood";
                row["RewardAmount"] = 3;
            }
    });
    f.SignIn();
    // 20 is exactly the target of step 1, so the step is crossed and its chest paid.
    ASSERT_EQ(BackendFixture::ErrCode(f.Call(PassBody(9, 0, 20))), 0);
    auto s = f.State();
    // Coin is listed as 100 and then as 40, and the last amount wins: 500 + 40 = 540. Adding both
    // would give 640, and opening three chests 620.
    EXPECT_EQ(s["user"]["coin"], 540);
    EXPECT_EQ(Prop(s, 101), 1);
}

TEST(BackendDebug, ResetDataSetsOnlyNonZeroFieldsAndResets) {
    // The first argument turns debug on; without it resetData is refused with 1006. The overlay
    // makes the player's defaults differ from the built-in ones, so that the reset further down
    // can be seen to apply it again.
    BackendFixture f(true, Json{{"userExtend", {{"tutorialStep", 6}}}});
    f.SignIn();
    ASSERT_EQ(f.Call(Body("redeem", {{"cdkey", "LANTERN2027"}}))["body"]["status"], "OK");
    f.Call(Body("completeTutorial", {{"step", 4}}));
    // A zero means that the field is left alone, so this call changes only the level and the life
    // buff.
    auto reply = f.Call(
        Body("resetData",
             {{"coin", 0}, {"level", 12}, {"life", 0}, {"star", 0}, {"reset", false}, {"buffLife", 30}}));
    EXPECT_EQ(BackendFixture::ErrCode(reply), 0);
    auto s = f.State();
    EXPECT_EQ(s["user"]["level"], 12);
    EXPECT_EQ(s["user"]["coin"], 600) << "left as the gift code made it";
    // buffLife is given in minutes and stored as an end time: 30 × 60 = 1800 seconds from now.
    EXPECT_EQ(Buff(s, 262), f.now + 30 * 60);
    // With reset true the account starts over: level 12 from the call above goes back to 1.
    f.Call(Body("resetData",
                {{"coin", 0}, {"level", 0}, {"life", 0}, {"star", 0}, {"reset", true}, {"buffLife", 0}}));
    EXPECT_EQ(f.State()["user"]["level"], 1);
    // The uid survives the reset, so the player stays registered and the calls after it go on
    // without a new sign-in.
    EXPECT_EQ(f.State()["user"]["uid"], f.uid);
    // New again as --new-player makes new players, and free to use the gift codes again.
    EXPECT_EQ(f.State()["userExtend"]["tutorialStep"], 6);
    // The record of used codes is cleared with the account; otherwise the answer would be USED.
    EXPECT_EQ(f.Call(Body("redeem", {{"cdkey", "LANTERN2027"}}))["body"]["status"], "OK");
}

} // namespace
