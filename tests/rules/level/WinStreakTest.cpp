#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/StartBoosters.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"

namespace {

using namespace Match3;

struct StreakCase {
    int levelBefore, unlockLevel, oldStreak, expected;
};

TEST(WinStreak, AfterAWin) {
    const std::vector<StreakCase> cases{
        {7, 8, 5, 1},  // the level just below the unlock level starts the streak
        {6, 8, 5, 0},  // below that, nothing counts
        {1, 8, -1, 0}, // the first level ever
        {8, 8, 0, 1},  // from the unlock level on, one more than saved
        {8, 8, 2, 3},   {30, 8, 9, 10},
        {30, 8, -1, 0}, // a win without a saved streak (never started through the rule)
        {0, 1, 4, 1},   // unlock at 1: level 0 is just below it
    };
    for (const StreakCase& c : cases)
        EXPECT_EQ(StartBoosters::StreakAfterWin(c.levelBefore, c.unlockLevel, c.oldStreak), c.expected)
            << c.levelBefore << " / " << c.unlockLevel << " / " << c.oldStreak;
}

TEST(WinStreak, EarnedBoostersInOrder) {
    const std::vector<std::pair<int, std::vector<int32_t>>> cases{
        {-1, {}}, {0, {}}, {1, {101}}, {2, {101, 102}}, {3, {101, 102, 103}}, {9, {101, 102, 103}}};
    for (const auto& [streak, expected] : cases)
        EXPECT_EQ(StartBoosters::StreakBoosters(streak, 101, 102, 103), expected) << streak;
}

// A player with a streak, playing the levels the rule plays.
class WinStreakFlow : public ::testing::Test {
protected:
    void SetUp() override {
        UserModel user;
        user.Level = 10;
        UserExtendModel extend;
        extend.ContinuedWinCount = 4;
        UserLogic::Inst()->User = UserBo::From(user, extend, PropsModel{});
        MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = 8;
    }
    UserBo& Player() { return UserLogic::Inst()->User; }
    LevelHelper& Helper() { return *LevelHelper::Inst(); }

    Engine::Runtime rt;
    Engine::LogCapture log;
};

TEST_F(WinStreakFlow, StartSavesAndClearsThenAWinAddsOne) {
    StartBoosters::SaveStreakAtStart(Helper());
    EXPECT_EQ(Helper().oldContinuedWin, 4);
    EXPECT_EQ(Player().ContinuedWinCount(), 0) << "a level that is not won leaves the streak at 0";
    EXPECT_EQ(UserLogic::Inst()->WinCountInGaming(), 4) << "the user logic answers the saved streak";

    // A loss with extra moves taken and then a win still counts as a win.
    StartBoosters::SetStreakOnWin(Helper());
    EXPECT_EQ(Player().ContinuedWinCount(), 5);
}

TEST_F(WinStreakFlow, GivingUpKeepsNothingButReportsWhatWasLost) {
    StartBoosters::SaveStreakAtStart(Helper());
    Player().ContinuedWinCount(3);
    EXPECT_EQ(StartBoosters::GiveUpStreak(), 4);
    EXPECT_EQ(Player().ContinuedWinCount(), 0);
}

TEST_F(WinStreakFlow, AnEmptyAccountIsLeftAlone) {
    UserLogic::Inst()->User = UserBo{};
    Helper().oldContinuedWin = -1;
    EXPECT_NO_THROW(StartBoosters::SaveStreakAtStart(Helper()));
    EXPECT_NO_THROW(StartBoosters::SetStreakOnWin(Helper()));
    EXPECT_EQ(StartBoosters::GiveUpStreak(), -1);
}

} // namespace
