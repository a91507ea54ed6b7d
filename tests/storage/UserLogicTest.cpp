/*
 * Checks the rules for a player's level, lives, coins, goods and buffs, and the reward name and
 * code lookups they rest on. Most fixture tests first fill the account with SetPlayer, act through
 * User() or Logic(), then compare the stored values with the list of announced actions. User()
 * changes the account directly, while the Logic() calls for lives, coins and stars take a flag
 * that decides whether the change is announced. Time follows the stepped frames, so buffs can run
 * out without real waiting.
 */
#include <string>
#include <vector>

#include "src/storage/CommonConst.h"
#include "src/storage/RewardItemConst.h"
#include "tests/storage/PlayerTestSupport.h"

namespace {

using Announced = std::vector<std::string>;

class UserLogicTest : public PlayerTest::Fixture {};

TEST_F(UserLogicTest, LevelNeverReadsBelowOne) {
    SetPlayer(5);
    for (auto [stored, read] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2}, std::pair{-3, 1}}) {
        // The setter accepts 0 and -3; the value is raised to 1 by the time it is read.
        User().Level(stored);
        EXPECT_EQ(User().Level(), read) << stored;
    }
}

TEST_F(UserLogicTest, AnEmptyAccountIsNotReadSilently) {
    EXPECT_TRUE(User().IsEmpty());
    // SetPlayer is left out here, so the account is still empty and reading it throws instead of
    // returning zero.
    EXPECT_THROW(User().Coins(), std::logic_error);
}

TEST_F(UserLogicTest, BuffsAreAskedByNameOrCode) {
    SetPlayer(5);
    BuffModel& life = User().Props().GetBuffModel(262);
    // BuffTime is the moment the buff ends, in seconds: one second before now is over, one second
    // after is still running.
    life.BuffTime = Now() - 1;
    EXPECT_FALSE(User().HasBuff(RewardType::BuffLife));
    life.BuffTime = Now() + 1;
    EXPECT_TRUE(User().HasBuff(RewardType::BuffLife));
    EXPECT_TRUE(User().HasBuff("BuffLife"));
    EXPECT_TRUE(User().HasBuff("262"));
    EXPECT_FALSE(User().HasBuff("bufflife")) << "names keep their exact spelling";
    // The name is built for a goods code without checking that such a buff exists, so HasBuff has
    // to answer false for it.
    EXPECT_FALSE(User().HasBuff(RewardItemConst::GoodsIdToBuffName(201))) << "BuffHammer is no buff";

    User().AddBuff("BuffRocket", TimeSpan::Make(0, 0, 10, 0));
    EXPECT_EQ(User().GetBuffTimeLeftSeconds(RewardType::BuffRocket), 600);
    User().UpdateGoods(std::map<std::string, int>{{"Rocket", 2}, {"Nonsense", 4}});
    EXPECT_EQ(User().GetGoodsCount(101), 2);
    EXPECT_EQ(User().GetGoodsCount(0), 4) << "an unknown name is booked under code 0, which nothing reads";
}

TEST_F(UserLogicTest, LivesAreNotSpentWhileTheLifeBuffRuns) {
    SetPlayer(3);
    User().Props().GetBuffModel(262).BuffTime = Now() + 10;
    // While the buff runs the spend is dropped whole: lives stay at 3 and nothing is announced,
    // even though the flag asks for it.
    Logic().AddLife(-1, true);
    EXPECT_EQ(User().Energy(), 3);
    EXPECT_TRUE(announced.empty());

    // 660 frames are eleven seconds at sixty frames a second, enough to outlast the ten-second
    // buff.
    rt.StepFrames(60 * 11);
    Logic().AddLife(-1, true);
    EXPECT_EQ(User().Energy(), 2);
    EXPECT_EQ(announced, Announced{"LifeChanged"});
    EXPECT_TRUE(log.Contains("Add life, before=3, add=-1, now=2"));

    announced.clear();
    Logic().AddLife(5, false);
    EXPECT_EQ(User().Energy(), 7) << "no cap here";
    EXPECT_TRUE(announced.empty());
}

TEST_F(UserLogicTest, CoinAndStarActionsCarryTheChange) {
    SetPlayer(5);
    User().Coins(300);
    Logic().AddCoin(-200, true);
    Logic().AddStar(4, true);
    Logic().AddCoin(50, false);
    EXPECT_EQ(User().Coins(), 150);
    EXPECT_EQ(User().Stars(), 4);
    // Actions carry the change, not the new total. The silent +50 still counts: 300 - 200 + 50 =
    // 150.
    EXPECT_EQ(announced, (Announced{"UpdateCoin:-200", "UpdateStar:4"}));
}

TEST_F(UserLogicTest, GoodsAndBuffsGoThroughTheAccount) {
    SetPlayer(5);
    Logic().AddGoods(202, 3);
    Logic().AddGoods("Bomb", 1);
    Logic().AddGoods(std::map<std::string, int>{{"Hammer", 2}});
    // Buff amounts are minutes, so 30 reads back as 1800 seconds. Buffs add no PropCountChanged
    // entry; only the three goods calls do.
    Logic().AddBuffs(std::map<std::string, int>{{"BuffLife", 30}, {"BuffBomb", 1}});
    EXPECT_EQ(User().GetGoodsCount(202), 3);
    EXPECT_EQ(User().GetGoodsCount(102), 1);
    EXPECT_EQ(User().GetGoodsCount(201), 2);
    EXPECT_EQ(User().GetBuffTimeLeftSeconds(RewardType::BuffLife), 1800);
    EXPECT_EQ(User().GetBuffTimeLeftSeconds("BuffBomb"), 60);
    EXPECT_EQ(announced, (Announced{"PropCountChanged:202", "PropCountChanged:102", "PropCountChanged:201"}));
}

TEST_F(UserLogicTest, WinStreakGiftNeedsTheLevelAndAnOldStreak) {
    Config().ConWinGiftUnlockLevel = 8;
    int streak = 0;
    // The source reads the local by reference, so each case only has to assign streak; it is
    // removed below before the local goes out of scope.
    Logic().SetWinCountSource([&] { return streak; });
    struct Case {
        int level, streak;
        bool expected;
    };
    // Both conditions must hold: level 12 fails on a zero streak, level 7 fails one short of the
    // unlock level, and level 8 passes because the limit is inclusive.
    for (const Case& c : {Case{12, 0, false}, Case{7, 3, false}, Case{8, 1, true}, Case{20, 2, true}}) {
        SetPlayer(5, 0, c.level);
        streak = c.streak;
        EXPECT_EQ(Logic().HasWinLevelInGaming(), c.expected) << c.level << "/" << c.streak;
    }
    Logic().SetWinCountSource({});
    EXPECT_EQ(Logic().WinCountInGaming(), 0);
}

TEST_F(UserLogicTest, StateStartsWithoutANewInnerProp) {
    EXPECT_EQ(Logic().State.NewInnerPropId, -1);
    Logic().State.NewInnerPropId = 201;
    Logic().State.LevelCoinAmount = 40;
    Logic().State.ResetAll();
    EXPECT_EQ(Logic().State.NewInnerPropId, -1);
    // ResetAll leaves the coin amount alone, despite its name.
    EXPECT_EQ(Logic().State.LevelCoinAmount, 40);
}

TEST(RewardItemConstTest, NamesAndCodes) {
    EXPECT_EQ(RewardItemConst::RewardNameIdDict().at("coin"), 1);
    EXPECT_EQ(RewardItemConst::RewardIdNameDict().at(265), "BuffMagnet");
    for (const char* name : {"Rocket", "rocket", "ROCKET", "rOcKeT"})
        EXPECT_EQ(RewardItemConst::GetPropId(name), 101);
    // Letter case is ignored but the whole name must match. No match, a null pointer and an absent
    // text all give -1, unlike UpdateGoods, which books unknown names under 0.
    EXPECT_EQ(RewardItemConst::GetPropId("Rockets"), -1);
    EXPECT_EQ(RewardItemConst::GetPropId(static_cast<const char*>(nullptr)), -1);
    EXPECT_EQ(RewardItemConst::GetPropId(std::optional<std::string>()), -1);
    EXPECT_EQ(RewardItemConst::GoodsIdToGoodsName(203), "BiggerRocket");
    EXPECT_EQ(RewardItemConst::GoodsIdToGoodsName(999), "");
    EXPECT_EQ(RewardItemConst::GoodsIdToBuffName(101), "BuffRocket");
    EXPECT_EQ(RewardItemConst::GoodsIdToBuffName(201), "BuffHammer");
    EXPECT_EQ(RewardItemConst::GoodsIdToBuffName(999), "");
}

TEST(RewardItemConstTest, KindsByCodeAndByName) {
    EXPECT_TRUE(RewardItemConst::IsPreProp(109)) << "the range is wider than the codes";
    EXPECT_FALSE(RewardItemConst::IsPreProp(110));
    EXPECT_TRUE(RewardItemConst::IsInnerProp(205));
    EXPECT_FALSE(RewardItemConst::IsBuff(270));
    EXPECT_TRUE(RewardItemConst::IsBuff(261));
    EXPECT_TRUE(RewardItemConst::IsNormalProp(103));
    EXPECT_FALSE(RewardItemConst::IsNormalProp(261));
    EXPECT_TRUE(RewardItemConst::IsLife("BuffLife")) << "contains Life";
    EXPECT_TRUE(RewardItemConst::IsBuffType("BuffLife"));
    EXPECT_TRUE(RewardItemConst::IsChestType("ChestGold"));
    EXPECT_TRUE(RewardItemConst::IsBuffReward("BuffReward"));
    // The name checks differ on letter case: "coin" is refused here, while "glove" passes as a
    // level prop below.
    EXPECT_FALSE(RewardItemConst::IsCoin("coin"));
    EXPECT_TRUE(RewardItemConst::IsGameLevelProp("glove"));
    EXPECT_FALSE(RewardItemConst::IsGameLevelProp("AddFive"));
    // The format depends on the kind of reward: minutes for a buff, the bare number for coins, an
    // X prefix for props.
    EXPECT_EQ(RewardItemConst::GetRewardAmountString("BuffLife", 30), "30分钟");
    EXPECT_EQ(RewardItemConst::GetRewardAmountString("Coin", 500), "500");
    EXPECT_EQ(RewardItemConst::GetRewardAmountString("Hammer", 2), "X2");
    EXPECT_EQ(CommonConst::InnerPropUnlockLevelDict().at(13), RewardType::Glove);
}

} // namespace
