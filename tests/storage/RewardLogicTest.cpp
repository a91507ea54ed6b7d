/*
 * Checks where a reward ends up when it is granted by name: coins, lives, props, timed buffs or
 * the content of a chest. Each test starts from 2 lives and 10 coins, grants one reward or a set,
 * and then reads the account, the log and the recorded notices. Chest content comes from a table
 * text that the fixture holds.
 */
#include <string>
#include <vector>

#include "src/storage/RewardLogic.h"
#include "tests/storage/PlayerTestSupport.h"
#include "tests/storage/TableFixtures.h"

namespace {

using Rewards = RewardLogic::Rewards;

class RewardLogicTest : public PlayerTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        SetPlayer(2);
        // Has to follow SetPlayer, which would throw the coins away with the old account.
        User().Coins(10);
    }
    // Hides the base method of the same name, but User still goes through the base one and so
    // reads the player's account.
    RewardLogic& Logic() { return *RewardLogic::Inst(); }
    StorageTest::TableTexts tables{{{"Table/Chest", StorageTest::kChestTable}}};
};

TEST_F(RewardLogicTest, EachKindOfRewardGoesWhereItBelongs) {
    // Buff amounts are minutes: 30 * 60 = 1800 s.
    Logic().AddReward("BuffLife", 30);
    EXPECT_EQ(User().GetBuffTimeLeftSeconds(RewardType::BuffLife), 1800) << "a buff of minutes, not lives";
    EXPECT_EQ(User().Energy(), 2);
    Logic().AddReward("Coin", 40);
    Logic().AddReward("Life", 1);
    Logic().AddReward("hammer", 2);
    // An unknown name leaves the account as it was and sends no notice.
    Logic().AddReward("Nothing", 5);
    EXPECT_EQ(User().Coins(), 50);
    EXPECT_EQ(User().Energy(), 3);
    EXPECT_EQ(User().GetGoodsCount(201), 2) << "props are looked up in any case";
    EXPECT_EQ(announced, std::vector<std::string>{"PropCountChanged:201"})
        << "coins and lives without notices";
}

TEST_F(RewardLogicTest, AChestGrantsItsContent) {
    Logic().AddReward("ChestSmall", 1);
    // 110 is the starting 10 plus 100 from the chest.
    EXPECT_EQ(User().Coins(), 110);
    EXPECT_EQ(User().GetGoodsCount(201), 1);
}

TEST_F(RewardLogicTest, ChestContentKeepsTheLastAmountAndSkipsBadEntries) {
    Rewards content = RewardLogic::GetChestContent("ChestTwice");
    // When a chest names a reward twice, the later amount replaces the earlier one and is not
    // added to it.
    EXPECT_EQ(content.GetOr("Bomb", 0), 3);
    EXPECT_FALSE(content.ContainsKey("Glove"));
    EXPECT_EQ(content.GetOr("BuffLife", 0), 30);
    EXPECT_TRUE(log.Contains("entry \"Glove:x\" is not Name:amount"));
    EXPECT_TRUE(RewardLogic::GetChestContent("ChestNone").empty());
    EXPECT_TRUE(log.Contains("chest key: ChestNone not config"));
    EXPECT_EQ(RewardLogic::GetChestMeta("ChestSmall")->Id, 1);
}

TEST_F(RewardLogicTest, ASetOfRewardsRefusesChestsAndGrantsTheRest) {
    // The refused chest does not stop the others: coins go from 10 to 15, without the 100 a small
    // chest would add.
    Logic().AddRewards(Rewards{{"ChestSmall", 1}, {"Rocket", 2}, {"Coin", 5}, {"BuffBomb", 3}, {"Glove", 1}});
    EXPECT_TRUE(log.Contains("reward chest not allowed!"));
    EXPECT_EQ(User().Coins(), 15);
    EXPECT_EQ(User().GetGoodsCount(101), 2);
    EXPECT_EQ(User().GetGoodsCount(202), 1);
    EXPECT_EQ(User().GetBuffTimeLeftSeconds("BuffBomb"), 180);
    EXPECT_EQ(announced, (std::vector<std::string>{"PropCountChanged:101", "PropCountChanged:202"}))
        << "props in one update, in reward order";
}

} // namespace
