#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/app/EventManager.h"
#include "src/level_ui/panels/GameQuitPanel.h"
#include "src/rules/LevelHelper.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"
#include "support/PanelTestSupport.h"

namespace {

using Match3::PlayingMode;

TEST(QuitGuard, ALevelIsLeftOnlyWhileItIsStillBeingPlayed) {
    struct Case {
        PlayingMode mode;
        bool allGoalsMet, allowed;
    };
    for (const Case& c : {Case{PlayingMode::Wait, false, true}, Case{PlayingMode::Matching, false, true},
                          Case{PlayingMode::Booster, false, true}, Case{PlayingMode::Bonus, false, false},
                          Case{PlayingMode::YouWin, false, false}, Case{PlayingMode::YouLose, false, false},
                          Case{PlayingMode::Wait, true, false}})
        EXPECT_EQ(GameQuitPanel::CanQuit(c.mode, c.allGoalsMet), c.allowed)
            << Match3::ToString(c.mode) << " goals met " << c.allGoalsMet;
}

// The quit panel on a running engine; a player at level `level` with a streak of `streak`.
class QuitPanel : public ::testing::Test {
protected:
    void SetUp() override { ui = PanelTest::MakeUIManager(rt); }

    GameQuitPanel* Open(int level, int streak) {
        UserModel user;
        user.Level = level;
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
        MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = 5;
        // The streak the level was entered with.
        Match3::LevelHelper::Inst()->oldContinuedWin = streak;
        auto* panel = dynamic_cast<GameQuitPanel*>(ui->ShowUI(GameQuitPanel::Path));
        rt.StepFrames(45);
        return panel;
    }
    bool ClicksBlocked() const { return ui->ClickMask.Get() && ui->ClickMask->gameObject()->ActiveSelf(); }
    bool StartPanelOpen() const { return ui->GetUI("Prefab/GameUI/Panel/GameStartPanel") != nullptr; }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
};

TEST_F(QuitPanel, TheTemplateValidates) {
    auto t = Engine::Assets::Load<Engine::Template>(GameQuitPanel::Path);
    ASSERT_NE(t, nullptr);
    for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
        ADD_FAILURE() << issue.node << ": " << issue.message;
}

TEST_F(QuitPanel, WithoutAStreakTheFirstPressQuitsToTheRetryForm) {
    // Below the gift level a streak does not count.
    for (auto [level, streak] : {std::pair{3, 0}, std::pair{9, 0}, std::pair{3, 4}}) {
        GameQuitPanel* panel = Open(level, streak);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(PanelTest::Press(panel, "root/QuitButton"));
        EXPECT_EQ(panel->stage(), GameQuitPanel::Stage::Quit) << level << " " << streak;
        EXPECT_EQ(panel->keptWinCount(), 0);
        EXPECT_FALSE(ClicksBlocked());
        rt.StepFrames(45);
        EXPECT_TRUE(StartPanelOpen());
        EXPECT_EQ(ui->GetUI(GameQuitPanel::Path), nullptr);
        ui->Clear(0);
        rt.StepFrames(5);
    }
}

TEST_F(QuitPanel, WithAStreakTheFirstPressSwapsTheHeartForTheGiftAndTheSecondQuitsKeepingIt) {
    GameQuitPanel* panel = Open(9, 4);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PanelTest::Press(panel, "root/QuitButton"));
    EXPECT_EQ(panel->stage(), GameQuitPanel::Stage::Swapping);
    EXPECT_TRUE(ClicksBlocked());
    rt.StepFrames(30);
    EXPECT_EQ(panel->stage(), GameQuitPanel::Stage::Warned);
    EXPECT_FALSE(ClicksBlocked());
    EXPECT_FALSE(panel->_heartImage->ActiveSelf());
    EXPECT_TRUE(panel->_levelWinGift->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->_levelWinGift->transform()->LocalScale().x, 1.f);
    EXPECT_EQ(panel->_descText->GetText(), "你将失去连续过关的奖励？");
    ASSERT_TRUE(PanelTest::Press(panel, "root/QuitButton"));
    EXPECT_EQ(panel->stage(), GameQuitPanel::Stage::Quit);
    EXPECT_EQ(panel->keptWinCount(), 4);
    rt.StepFrames(45);
    EXPECT_TRUE(StartPanelOpen());
}

TEST_F(QuitPanel, EscapeDuringTheSwapLiftsTheClickBlockAndReopeningStartsOver) {
    GameQuitPanel* panel = Open(9, 4);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PanelTest::Press(panel, "root/QuitButton"));
    ASSERT_TRUE(ClicksBlocked());
    panel->OnEscape();
    rt.StepFrames(45);
    EXPECT_FALSE(ClicksBlocked());
    panel = Open(9, 4);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stage(), GameQuitPanel::Stage::Ask);
    EXPECT_TRUE(panel->_heartImage->ActiveSelf());
    EXPECT_FALSE(panel->_levelWinGift->ActiveSelf());
    EXPECT_EQ(panel->_descText->GetText(), "你将失去 1 条生命");
}

TEST_F(QuitPanel, ContinueAndCloseOnlyClose) {
    for (const char* button : {"root/ContinueButton", "root/CloseButton"}) {
        GameQuitPanel* panel = Open(9, 4);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(PanelTest::Press(panel, button)) << button;
        EXPECT_EQ(panel->stage(), GameQuitPanel::Stage::Ask) << button;
        rt.StepFrames(45);
        EXPECT_EQ(ui->GetUI(GameQuitPanel::Path), nullptr) << button;
        EXPECT_FALSE(StartPanelOpen()) << button;
    }
}

} // namespace
