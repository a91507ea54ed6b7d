/*
 * Checks how a start-up reply becomes the player's account and how the records in it behave
 * afterwards. Most account tests load the recorded reply, some after removing or spoiling a
 * member, while others start from a plain account. The rest cover local records kept in
 * preferences and the per-level counters. Tests that use preferences swap in a store in memory and
 * put the previous one back at the end.
 */
#include <stdexcept>
#include <string>

#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "src/storage/CacheTool.h"
#include "src/storage/ChangedDataInLevel.h"
#include "src/storage/DataManager.h"
#include "src/storage/LocalModels.h"
#include "src/storage/LocalStorage.h"
#include "tests/storage/PlayerTestSupport.h"

namespace {

using Engine::Json;

class ServerModelsTest : public PlayerTest::Fixture {};

TEST_F(ServerModelsTest, ARecordedStartUpReplyBuildsThePlayersValues) {
    const Json reply = PlayerTest::RecordedReply();
    ASSERT_TRUE(reply.is_object());
    // Each part of the game takes its own members from the same reply; the time comes first
    // because the buff checks below are counted from it.
    TimeLogic::Inst()->OnGameInit(reply);
    MetaLogic::Inst()->OnGameInit(reply);
    Logic().OnGameInit(reply);

    EXPECT_EQ(Now(), 1717243200);
    EXPECT_EQ(Config().LifeMaxCount, 5);
    EXPECT_EQ(Config().LifeRecoverTimeInterval, 1800);
    EXPECT_EQ(Config().qqGroupUrl, "https://chat.lantervale.example/g/1");
    EXPECT_EQ(User().Uid(), 100234);
    EXPECT_EQ(User().NickName(), "灯守");
    EXPECT_EQ(User().Coins(), 1250);
    EXPECT_EQ(User().Energy(), 3);
    EXPECT_EQ(User().LifeUpdateTime(), 1717242000);
    EXPECT_EQ(User().Level(), 14);
    EXPECT_EQ(User().Stars(), 37);
    EXPECT_EQ(User().ContinuedWinCount(), 2);
    EXPECT_EQ(User().StoryIds(), (std::vector<int32_t>{1, 2, 5}));
    EXPECT_TRUE(User().IsTutorialStepCompleted(3));
    EXPECT_FALSE(User().IsTutorialStepCompleted(4));
    EXPECT_EQ(User().UserExtend().GrandTask.TargetCount, 12);
    EXPECT_EQ(User().UserExtend().Flag & 1, 1);
    EXPECT_EQ(User().GetGoodsCount(201), 1);
    EXPECT_TRUE(User().HasBuff(RewardType::BuffLife));
    // Time left is measured from the server time in the reply, not from the fixture's starting
    // time.
    EXPECT_EQ(User().GetBuffTimeLeftSeconds(RewardType::BuffLife), 300);
    EXPECT_FALSE(User().HasBuff("BuffReward"));
    EXPECT_TRUE(User().UserExtend().ChapterMap.at(3)->TaskIds.empty())
        << "a missing task list reads as empty";
}

TEST_F(ServerModelsTest, DuplicateIdsKeepTheFirstRecordAndAreLogged) {
    Logic().OnGameInit(PlayerTest::RecordedReply());
    // Both copies of a duplicate are not merged: the later one is dropped and a warning names its
    // id.
    EXPECT_EQ(User().GetGoodsCount(101), 2) << "the first prop 101 wins";
    const auto& extend = User().UserExtend();
    ASSERT_EQ(extend.Chapters.size(), 3u);
    EXPECT_EQ(extend.ChapterMap.at(2)->Status, 1);
    EXPECT_TRUE(log.Contains("a second chapter 2 was left out"));
    EXPECT_TRUE(log.Contains("a second prop 101 was left out"));
}

TEST_F(ServerModelsTest, ChapterListAndMapShareTheirRecords) {
    Logic().OnGameInit(PlayerTest::RecordedReply());
    User().SetChapterStatus(2, 2);
    // The status was set by chapter id but is read back through the list, so list and map must
    // point at one record. Copies would leave the list stale.
    EXPECT_EQ(User().Chapters()[1]->Status, 2);
    // Setting the status of an unknown chapter creates its record, with no tasks.
    User().SetChapterStatus(9, 1);
    const auto& added = *User().UserExtend().ChapterMap.at(9);
    EXPECT_EQ(added.ChapterId, 9);
    EXPECT_EQ(added.Status, 1);
    EXPECT_TRUE(added.TaskIds.empty());
}

TEST_F(ServerModelsTest, RepliesThatCannotBeTakenFailAndKeepThePreviousAccount) {
    // This good load is the account that has to survive the failures below, which is why the coins
    // are compared with 1250 at the end.
    Logic().OnGameInit(PlayerTest::RecordedReply());
    Json noUser = PlayerTest::RecordedReply();
    noUser.erase("user");
    try {
        Logic().OnGameInit(noUser);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "data should be null");
    }
    Json noChapters = PlayerTest::RecordedReply();
    // The chapter list is required, while props and buffs may be missing, as the next test shows.
    noChapters["userExtend"].erase("chapters");
    EXPECT_THROW(Logic().OnGameInit(noChapters), std::invalid_argument);
    Json badCoin = PlayerTest::RecordedReply();
    // A member of the wrong type is an error of its own; it is not read as a default.
    badCoin["user"]["coin"] = "lots";
    EXPECT_THROW(Logic().OnGameInit(badCoin), Engine::SerialException);
    EXPECT_EQ(User().Coins(), 1250);
    EXPECT_THROW(TimeLogic::Inst()->OnGameInit(Json::object()), std::invalid_argument);
}

TEST_F(ServerModelsTest, MissingMembersReadAsDefaults) {
    Json reply = PlayerTest::RecordedReply();
    reply["user"].erase("level");
    reply.erase("props");
    reply.erase("buffs");
    Logic().OnGameInit(reply);
    EXPECT_EQ(User().Level(), 1) << "level 0 reads as 1";
    EXPECT_TRUE(User().Props().PropMap.empty());
    EXPECT_EQ(User().GetGoodsCount(103), 0);
    // Reading a count is not free of side effects: an unknown prop gets a record holding 0, so the
    // size of the map cannot tell what the player owns.
    EXPECT_EQ(User().Props().PropMap.count(103), 1u) << "asking adds a zero record";
}

TEST_F(ServerModelsTest, AddPropRefusesToGoBelowZero) {
    SetPlayer(5);
    struct Case {
        int32_t num;
        bool accepted;
        int32_t after;
        bool announced;
    };
    // Starting from 0, in order.
    const Case cases[] = {{-1, false, 0, false},
                          {0, true, 0, true},
                          {3, true, 3, true},
                          {-4, false, 3, false},
                          {-3, true, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        announced.clear();
        EXPECT_EQ(User().Props().AddProp(202, c.num), c.accepted);
        EXPECT_EQ(User().GetGoodsCount(202), c.after);
        EXPECT_EQ(announced, c.announced ? std::vector<std::string>{"PropCountChanged:202"}
                                         : std::vector<std::string>{});
    }
}

TEST_F(ServerModelsTest, BuffClocksCountOnTheServerClock) {
    SetPlayer(5);
    PropsModel& props = User().Props();
    BuffModel& ended = props.GetBuffModel(263);
    // The buff ended 5 s ago, which is read as zero time left, never as a negative number.
    ended.BuffTime = Now() - 5;
    EXPECT_EQ(ended.BuffTimeSpan(), TimeSpan{});
    EXPECT_EQ(ended.TimeLeft(), 0);
    ended.AddSeconds(60);
    // Counting from the old end would give only now + 55.
    EXPECT_EQ(ended.BuffTime, Now() + 60) << "a buff that ran out restarts from now";

    BuffModel& running = props.GetBuffModel(264);
    running.BuffTime = Now() + 100;
    // The 30 minutes are added to the end that is still ahead: 100 + 1800 = 1900.
    props.AddBuff(264, TimeSpan::Make(0, 0, 30, 0));
    EXPECT_EQ(running.BuffTime, Now() + 1900) << "a running buff is extended from its end";
    // 2999 ms count as 2 s, so 1900 becomes 1902.
    props.AddBuff(264, TimeSpan::FromMilliseconds(2999));
    EXPECT_EQ(running.BuffTime, Now() + 1902) << "the fraction of a second is dropped";

    // 600 frames make 10 s of run time at the default step, which takes 1902 down to 1892.
    rt.StepFrames(60 * 10);
    EXPECT_EQ(props.GetBuffTimeLeftSeconds(264), 1892) << "time left follows the run time";

    EXPECT_EQ(props.GetBuffTimeSpan(265), TimeSpan{});
    EXPECT_EQ(props.BuffMap.count(265), 0u) << "asking the time span adds no record";
    // Unlike the time span query, asking for the model adds a record with an end time of 0.
    EXPECT_EQ(props.GetBuffModel(265).BuffTime, 0);
    EXPECT_EQ(props.BuffMap.count(265), 1u);
}

TEST_F(ServerModelsTest, TutorialStepsAreBitsOfOneMask) {
    UserExtendModel extend;
    extend.CompleteTutorialStep(1);
    EXPECT_TRUE(extend.IsTutorialStepCompleted(1));
    EXPECT_FALSE(extend.IsTutorialStepCompleted(2));
    // Step n uses bit n - 1, so step 32 lands in the highest bit. The cast to unsigned lets the
    // mask be compared as 0x80000001, the bits of steps 1 and 32, without a sign.
    extend.CompleteTutorialStep(32);
    EXPECT_TRUE(extend.IsTutorialStepCompleted(32));
    EXPECT_EQ(static_cast<uint32_t>(extend.TutorialStep), 0x80000001u);
}

TEST_F(ServerModelsTest, LocalRecordsTravelInCamelCaseAndReadInAnyCase) {
    // The previous store is kept so that it can be handed back on the last line; the test then
    // leaves no keys in it.
    auto previous = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    LocalStorage common("ls-common");
    EXPECT_EQ(common.LoadData(), "");
    LocalModel model;
    EXPECT_TRUE(common.LoadInto(model)) << "a key never written gives a fresh record";
    model.LocalTutorialFlag = 1;
    model.Platform = "taptap";
    model.UserObjectId = "obj-7";
    common.SaveData(model);
    // The whole text is compared, so the order of the members counts too, and unset members are
    // written with their defaults.
    EXPECT_EQ(
        common.LoadData(),
        R"({"localTutorialFlag":1,"platform":"taptap","userObjectId":"obj-7","nickname":"","privacyAgreed":false})");

    // The names differ in case from the model's and Extra has no member to go to; the load must
    // accept both.
    Engine::PlayerPrefs::SetString("ls-register", R"({"USERID":88,"sessionkey":"k","Extra":1})");
    RegisterModel registration;
    EXPECT_FALSE(registration.IsLocalOldUser());
    EXPECT_FALSE(registration.SessionKey.has_value());
    ASSERT_TRUE(LocalStorage("ls-register").LoadInto(registration));
    EXPECT_TRUE(registration.IsLocalOldUser());
    EXPECT_EQ(registration.SessionKey, "k");

    common.ClearData();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("ls-common"));
    Engine::PlayerPrefs::SetStore(std::move(previous));
}

TEST_F(ServerModelsTest, ResetWhenStartReadsPositiveIntegersAsTrue) {
    auto previous = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    EXPECT_FALSE(CacheTool::ResetWhenStart()) << "missing";
    // Only values above 0 read as true, so 7 does and -2 does not.
    for (auto [stored, expected] :
         {std::pair{0, false}, std::pair{1, true}, std::pair{7, true}, std::pair{-2, false}}) {
        Engine::PlayerPrefs::SetInt(CacheTool::kResetWhenStartKey, stored);
        EXPECT_EQ(CacheTool::ResetWhenStart(), expected) << stored;
    }
    // The setter writes plain 1 or 0, whatever number was stored before.
    CacheTool::ResetWhenStart(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(CacheTool::kResetWhenStartKey), 1);
    CacheTool::ResetWhenStart(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(CacheTool::kResetWhenStartKey), 0);
    Engine::PlayerPrefs::SetStore(std::move(previous));
}

TEST_F(ServerModelsTest, PerLevelCountersCountSelectionsAndCancels) {
    ChangedDataInLevel& data = DataManager::Inst()->ChangedDataInLevel();
    // The same object must come back each time, otherwise counts added through one reference would
    // be lost to the next caller.
    EXPECT_EQ(&data, &DataManager::Inst()->ChangedDataInLevel());
    data.AddInLevelGoodsUseCount(201);
    // A count that falls to zero removes its entry, so a good that was selected and cancelled does
    // not show up as used.
    data.ReduceInLevelGoodsUseCount(201);
    EXPECT_FALSE(data.InLevelUsedGoods.ContainsKey(201)) << "select then cancel leaves no entry";
    data.AddInLevelGoodsUseCount(201);
    EXPECT_EQ(data.InLevelUsedGoods.GetOr(201, 0), 1);
    data.AddPreLevelGoodsUseCount(101);
    data.AddPreLevelGoodsUseCount(101);
    EXPECT_EQ(data.PreLevelUsedGoods.GetOr(101, 0), 2);
    data.AddBuyLifeCount();
    data.AddWatchAdCount();
    data.ReduceInLevelGoodsUseCount(999); // a cancel without its selection changes nothing
    data.Clear();
    EXPECT_TRUE(data.InLevelUsedGoods.empty());
    EXPECT_TRUE(data.PreLevelUsedGoods.empty());
    // Clear must reset the counters as well as the two maps; the sum checks all three at once.
    EXPECT_EQ(data.BuyLifeCount + data.WatchAdCount + data.WheelGotLifeCount, 0);
}

} // namespace
