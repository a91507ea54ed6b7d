/*
 * Tests the helpers that keep figures about a level: the classification of mixed pieces, the
 * behaviour counts and reset of LevelHelper, the free use of a prop, and the red chip count of
 * LevelStatisticsHelper. The statistics tests drive that count through
 * Project::onSlotContentDestroyed between StartLevel and EndLevel. Hooks and an event subscription
 * record what the end of a level reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/app/EventManager.h"
#include "src/board/IChip.h"
#include "src/board/Project.h"
#include "src/board/generation/ElementCode.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/LevelStatisticsHelper.h"
#include "src/rules/MatchBIHelper.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"

namespace {

using namespace Match3;
using Type = MatchBIHelper::MatchBIType;

TEST(MatchBIHelperMix, ClassifiedInTheTablesOrder) {
    const MatchBIHelper::MixIds ids{.disco = 3, .rocket = 1, .bomb = 2};
    struct Case {
        int first, second;
        Type expected;
    };
    // Mixed pairs are listed in both orders because the result must not depend on which piece
    // comes first. A piece outside the three ids gives None, even beside a disco.
    const std::vector<Case> cases{
        {3, 3, Type::discobomb_discobomb},
        {3, 1, Type::discobomb_rocket},
        {1, 3, Type::discobomb_rocket},
        {3, 2, Type::discobomb_bomb},
        {2, 3, Type::discobomb_bomb},
        {2, 2, Type::bomb_bomb},
        {1, 1, Type::rocket_rocket},
        {2, 1, Type::rocket_bomb},
        {1, 2, Type::rocket_bomb},
        {21, 3, Type::None},
        {21, 21, Type::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchBIHelper::ClassifyMix(c.first, c.second, ids), c.expected)
            << c.first << "+" << c.second;
}

class LevelHelperTest : public ::testing::Test {
protected:
    LevelHelper& Helper() { return *LevelHelper::Inst(); }
    Engine::Runtime rt;
    Engine::LogCapture log;
};

TEST_F(LevelHelperTest, BehaviourCountsAddUp) {
    MatchBIHelper::GenerateBomb(Type::rocket, 1);
    MatchBIHelper::GenerateBomb(Type::rocket, 2);
    MatchBIHelper::GenerateBomb(Type::three_star, 1);
    // The two rocket calls add up, 1 + 2 = 3, under key 1. Key 7 was never raised and reads as 0,
    // and the day text makes no difference here.
    EXPECT_EQ(LevelHelper::GetBehaviourCount("ignored", 1), 3);
    EXPECT_EQ(LevelHelper::GetBehaviourCount("", 10), 1);
    EXPECT_EQ(LevelHelper::GetBehaviourCount("", 7), 0);
}

TEST_F(LevelHelperTest, ResetClearsTheLevelAndKeepsWhatOutlivesIt) {
    LevelHelper& h = Helper();
    // The fields are given values other than their reset ones, so that both clearing and keeping
    // can be seen below.
    h.rocketDirection = 2;
    h.FrontBoosters = {101};
    h.ContinuedWinBoosters = {102};
    h.LevelClearReward = 30;
    h.retryCount = 2;
    h.retryReliveCount = 1;
    h.LevelBehaviour[1] = 4;
    h.enterWithLifeBuff = true;
    h.oldContinuedWin = 3;
    h.Win = true;
    h.FreePropUsed = true;
    h.Reset();
    EXPECT_TRUE(h.FrontBoosters.empty());
    EXPECT_TRUE(h.LevelBehaviour.empty());
    EXPECT_EQ(h.LevelClearReward, 0);
    EXPECT_EQ(h.cash, 0);
    EXPECT_EQ(h.retryReliveCount, 0);
    // The reset value here is -1 and not 0, unlike the other numbers that are cleared.
    EXPECT_EQ(h.oldContinuedWin, -1);
    EXPECT_FALSE(h.Win || h.FreePropUsed);
    EXPECT_EQ(h.rocketDirection, 2);
    EXPECT_EQ(h.ContinuedWinBoosters, std::vector<int32_t>{102});
    EXPECT_EQ(h.retryCount, 2);
    EXPECT_TRUE(h.enterWithLifeBuff);
}

TEST(LevelHelperFreeProp, TheLevelAfterTheUnlock) {
    struct Case {
        int level, goods;
        bool free;
    };
    // Hammer 201 unlocks at 7, Glove 202 at 13.
    const std::vector<Case> cases{{8, 201, true},  {7, 201, false}, {9, 201, false}, {14, 202, true},
                                  {8, 202, false}, {8, 999, false}, {1, 201, false}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelHelper::IsPropFreeOnce(c.level, c.goods), c.free) << c.level << " " << c.goods;
}

// A plain chip as the statistics see it: a chip of the plain element with a colour.
class PlainChip : public IChip, public IColored, public IDefaultSlotContent {
public:
    ItemColor color() const override { return m_color; }
    void SetColor(ItemColor value) override { m_color = value; }
    bool CanBeSetInNewSlot(const LevelDesign*, const SlotSettings*) override { return true; }

private:
    ItemColor m_color = ItemColor::Red;
};

class LevelStatisticsTest : public ::testing::Test {
protected:
    // The player starts one level above the unlock level of 5. The hook turns each report into
    // text such as "0:1", type before count, so that a case can compare whole lists.
    void SetUp() override {
        UserModel user;
        user.Level = 6;
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
        MetaLogic::Inst()->Config.GrandTaskUnlockLevel = 5;
        LevelStatisticsHelper::GrandTaskHooks().addTargetCount = [this](int32_t type, int32_t count) {
            added.push_back(std::to_string(type) + ":" + std::to_string(count));
        };
        EventManager::Subscribe(EventManagerType::LifeChanged,
                                EventManager::Handler([this](const std::any&) { ++lifeChanged; }));
    }
    // The hook captures this fixture and must not outlive it, and chip listeners left by one test
    // would count in the next.
    void TearDown() override {
        LevelStatisticsHelper::GrandTaskHooks() = {};
        Project::ClearDelegates();
    }
    PlainChip* Chip(ItemColor color, int elementId = kSimpleChipId) {
        auto* chip = Engine::GameObject::Create("chip")->AddComponent<PlainChip>();
        chip->SetColor(color);
        chip->elementId = elementId;
        return chip;
    }
    // Only the event is raised and the object itself lives on; the statistics react to the event
    // alone.
    void Destroy(ISlotContent* content) { Project::onSlotContentDestroyed.Invoke(content); }
    LevelStatisticsHelper& Stats() { return *LevelStatisticsHelper::Inst(); }

    Engine::Runtime rt;
    Engine::LogCapture log;
    std::vector<std::string> added;
    int lifeChanged = 0;
};

TEST_F(LevelStatisticsTest, CountsRedPlainChipsOnly) {
    Stats().StartLevel();
    Destroy(Chip(ItemColor::Red));
    Destroy(Chip(ItemColor::Red));
    Destroy(Chip(ItemColor::Blue));
    Destroy(Chip(ItemColor::Red, 22)); // a piece built on a chip
    // The event may carry no content at all, which must be passed over.
    Destroy(nullptr);
    EXPECT_EQ(Stats().RedBlock(), 2);
}

TEST_F(LevelStatisticsTest, AWonLevelAboveTheUnlockLevelFeedsTheGrandTask) {
    struct Case {
        int playerLevel;
        bool win;
        std::vector<std::string> added;
    };
    // The player's level must be above 5, not equal to it, and the level must be won; each failing
    // case breaks one of the two conditions.
    const std::vector<Case> cases{{6, true, {"0:1"}}, {5, true, {}}, {6, false, {}}};
    for (const Case& c : cases) {
        added.clear();
        // No count of chips can be -7, so finding it afterwards proves that the state was not
        // written.
        UserLogic::Inst()->State.GrandTaskTargetCount = -7;
        UserLogic::Inst()->User.Level(c.playerLevel);
        LevelHelper::Inst()->Win = c.win;
        Stats().StartLevel();
        Destroy(Chip(ItemColor::Red));
        // The counter runs on through all the cases, so it is compared with its value just before
        // EndLevel.
        const int before = lifeChanged;
        Stats().EndLevel();
        EXPECT_EQ(added, c.added) << c.playerLevel << " " << c.win;
        EXPECT_EQ(UserLogic::Inst()->State.GrandTaskTargetCount, c.added.empty() ? -7 : 1);
        EXPECT_EQ(lifeChanged, before + 1) << "the lives are announced either way";
        EXPECT_EQ(Stats().RedBlock(), 0) << "the count is forgotten, won or lost";
        Destroy(Chip(ItemColor::Red));
        EXPECT_EQ(Stats().RedBlock(), 0) << "no counting after the end";
    }
}

TEST_F(LevelStatisticsTest, ALevelLeftWithoutAnEndCountsNothingTowardsTheNext) {
    // The quit panel leaves a level without EndLevel.
    const size_t listeners = Project::onSlotContentDestroyed.Count();
    Stats().StartLevel();
    Destroy(Chip(ItemColor::Red));
    Destroy(Chip(ItemColor::Red));
    Stats().StartLevel();
    Destroy(Chip(ItemColor::Red));
    // The second start drops the 2 chips already counted. A doubled subscription would count the
    // one new chip twice.
    EXPECT_EQ(Stats().RedBlock(), 1) << "neither the old count nor a second subscription";
    EXPECT_EQ(Project::onSlotContentDestroyed.Count(), listeners + 1);
}

TEST_F(LevelStatisticsTest, ThePassCountsRedChipsOnlyForARedBlockTask) {
    Stats().StartLevel();
    Destroy(Chip(ItemColor::Red));
    EXPECT_EQ(Stats().GrandTaskCount(), 0) << "no grand task";
    // The same single red chip is read three times while only the hook changes. Type 0 yields the
    // count; type 1, or no type, yields 0.
    LevelStatisticsHelper::GrandTaskHooks().currentType = [] { return std::optional<int32_t>(0); };
    EXPECT_EQ(Stats().GrandTaskCount(), 1);
    LevelStatisticsHelper::GrandTaskHooks().currentType = [] { return std::optional<int32_t>(1); };
    EXPECT_EQ(Stats().GrandTaskCount(), 0);
}

} // namespace
