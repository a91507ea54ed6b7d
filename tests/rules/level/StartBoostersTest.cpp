/*
 * Checks which boosters a level starts with, in what order, and which of them are paid for. Plan
 * is tested alone as a plain calculation; GenerateBoosters is then run against the shipped tables
 * and a player with known stock, and its effects are read from the queue, the stock, the record of
 * used goods and the emptied lists in the helper. Player, helper and level data are shared
 * singletons, so FreshLevel must come before the buffs and the helper's lists are set.
 */
#include <gtest/gtest.h>

#include <optional>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/board/ILiveContent.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/StartBoosters.h"
#include "src/storage/DataManager.h"
#include "src/storage/TimeLogic.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"
#include "tests/rules/level/BoosterTestSupport.h"
#include "support/ShippedTablesScope.h"

namespace {

using namespace Match3;
using Source = IBoosterLogic::Source;
using Framework::Tables::TableTool;

TEST(StartBoosterPlan, FrontBoostersArePaidUnlessABuffCoversThem) {
    // The buff covers 102 alone, so of the chosen 101 and 102 the first is paid and the second is
    // free. The streak's 101 comes last and is not paid either, although no buff covers it.
    const auto buffs = [](int32_t goods) { return goods == 102; };
    EXPECT_EQ(StartBoosters::Plan({101, 102}, {101}, buffs),
              (std::vector<StartBoosters::Queued>{{101, Source::FrontBooster, true},
                                                  {102, Source::FrontBooster, false},
                                                  {101, Source::ContinueWin, false}}));
    EXPECT_TRUE(StartBoosters::Plan({}, {}, buffs).empty());
    // An empty function is a valid buff query and counts as no buff, so 103 is paid.
    EXPECT_EQ(StartBoosters::Plan({103}, {}, {}),
              (std::vector<StartBoosters::Queued>{{103, Source::FrontBooster, true}}));
}

// The shipped goods tables, a player holding two of each start booster, and boosters made by name.
class GenerateBoostersTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables.emplace();
        BoosterTest::InstallMaker(nullptr);
    }
    void TearDown() override {
        queue.clear();
        ILiveContent::Clear();
        Boosters::SetMaker({});
        tables.reset();
    }
    // A fresh player, queue and per-level data.
    void FreshLevel() {
        queue.clear();
        selected = false;
        ILiveContent::Clear();
        UserModel user;
        user.Level = 12;
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
        // Two of each, so that a booster paid for shows as 1 and one given free as 2.
        for (int goods : {101, 102, 103})
            Player().SetGoodsCount(goods, 2);
        DataManager::Inst()->ChangedDataInLevel().Clear();
    }
    UserBo& Player() { return UserLogic::Inst()->User; }
    void GiveBuff(int buffCode) {
        // The buff ends 600 past the current time, so it is still running when the boosters are
        // generated.
        Player().Props().GetBuffModel(buffCode).BuffTime = TimeLogic::Inst()->Now() + 600;
    }

    // What was queued, as template name and source.
    std::vector<std::string> Queued() {
        // The number after the colon is the source's enum value: 1 for a chosen front booster and
        // 2 for one earned by the streak. The two can therefore be told apart even when both are
        // rockets.
        std::vector<std::string> names;
        for (auto& handle : queue)
            names.push_back(handle->gameObject()->Name() + ":" +
                            std::to_string(static_cast<int>(Boosters::Logic(handle.Get())->source)));
        return names;
    }

    Engine::Runtime rt;
    Engine::LogCapture log;
    std::optional<TestSupport::ShippedTablesScope> tables;
    std::vector<Engine::Handle<ILiveContent>> queue;
    bool selected = false;
};

// The streak goes into the helper's saved value, not the player's current count; the last two
// fields tell paid boosters from free ones.
struct GenerateCase {
    const char* name;
    std::vector<int32_t> front;
    int32_t streak;
    std::vector<int> buffs;
    std::vector<std::string> queued;
    std::vector<int> stockAfter; // rockets, bombs, rainbow balls
    std::map<int, int> preUsed;
};

TEST_F(GenerateBoostersTest, FromFrontBoostersAndTheStreak) {
    // In the last case 101 and 103 are chosen with a streak of 1 and a rocket buff. The rocket is
    // queued free, the rainbow ball takes its stock from 2 to 1, and a second rocket follows from
    // the streak. Only 103 is recorded as used. A streak of 5 shows that the reward stops at three
    // boosters.
    const std::vector<GenerateCase> cases{
        {"nothing", {}, 0, {}, {}, {2, 2, 2}, {}},
        {"first level ever", {}, -1, {}, {}, {2, 2, 2}, {}},
        {"one front booster", {102}, 0, {}, {"AddGrayBombBooster:1"}, {2, 1, 2}, {{102, 1}}},
        {"streak 1", {}, 1, {}, {"AddRocketBooster:2"}, {2, 2, 2}, {}},
        {"streak 2", {}, 2, {}, {"AddRocketBooster:2", "AddGrayBombBooster:2"}, {2, 2, 2}, {}},
        {"streak 5",
         {},
         5,
         {},
         {"AddRocketBooster:2", "AddGrayBombBooster:2", "AddDiscoBombBooster:2"},
         {2, 2, 2},
         {}},
        {"front first, then the streak; the rocket buff makes the rocket free",
         {101, 103},
         1,
         {263},
         {"AddRocketBooster:1", "AddDiscoBombBooster:1", "AddRocketBooster:2"},
         {2, 2, 1},
         {{103, 1}}},
    };
    for (const GenerateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Must run before the buffs are given, since it replaces the whole player and would wipe
        // them out.
        FreshLevel();
        for (int buff : c.buffs)
            GiveBuff(buff);
        LevelHelper& helper = *LevelHelper::Inst();
        helper.FrontBoosters = c.front;
        helper.oldContinuedWin = c.streak;

        StartBoosters::GenerateBoosters(queue, selected, helper);

        EXPECT_EQ(Queued(), c.queued);
        // The flag is true exactly when something was queued, so an empty start must leave it
        // false.
        EXPECT_EQ(selected, !c.queued.empty());
        EXPECT_EQ((std::vector<int>{Player().GetGoodsCount(101), Player().GetGoodsCount(102),
                                    Player().GetGoodsCount(103)}),
                  c.stockAfter);
        std::map<int, int> preUsed;
        for (const auto& [goods, count] : DataManager::Inst()->ChangedDataInLevel().PreLevelUsedGoods)
            preUsed[goods] = count;
        EXPECT_EQ(preUsed, c.preUsed);
        // Both lists are used up by the call, so the same choices are not handed out again on a
        // later one.
        EXPECT_TRUE(helper.FrontBoosters.empty());
        EXPECT_TRUE(helper.ContinuedWinBoosters.empty());
        for (auto& handle : queue)
            EXPECT_EQ(Boosters::Logic(handle.Get())->boosterSoundName, "300005");
    }
}

TEST_F(GenerateBoostersTest, AGoodsWithoutABoosterIsNeitherQueuedNorPaid) {
    FreshLevel();
    // The two goods fail at different points: 101 has a goods row but its template yields no
    // object, while 999 has no row at all. Each logs its own line.
    Boosters::SetMaker([](const std::string&) -> ILiveContent* { return nullptr; });
    LevelHelper& helper = *LevelHelper::Inst();
    helper.FrontBoosters = {101, 999};
    helper.oldContinuedWin = 0;
    StartBoosters::GenerateBoosters(queue, selected, helper);
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(selected);
    // The stock is still 2, so a booster that could not be made has cost the player nothing.
    EXPECT_EQ(Player().GetGoodsCount(101), 2);
    EXPECT_TRUE(log.Contains("Booster template 'AddRocketBooster' not found"));
    EXPECT_TRUE(log.Contains("Start booster: no goods 999"));
}

} // namespace
