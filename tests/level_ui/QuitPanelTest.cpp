/*
 * Runs the quit panel on a stepped engine: a test opens it for a given level and streak, presses
 * buttons by their path and steps frames so that panel changes can finish. It then reads back the
 * panel's stage, the click mask and the start panel that follows. Level, gift level and streak
 * reach the panel through singletons, so they are written before it is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/app/EventManager.h"
#include "IdleRule.h"
#include "src/board/design/LevelDesign.h"
#include "src/level_ui/panels/GameQuitPanel.h"
#include "src/level_ui/start/GameStartPanel.h"
#include "src/rules/BIMatch.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/SessionInfo.h"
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
    // Wait appears twice: it may be left while goals are open but not once all are met, so the
    // mode alone does not decide.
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

    // Returns null if ShowUI yields no GameQuitPanel, so callers assert on the result before using
    // it. It replaces the whole user and the streak on every call, which lets one test open the
    // panel several times with different values.
    GameQuitPanel* Open(int level, int streak) {
        UserModel user;
        user.Level = level;
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
        // With the gift level at 5, level 9 and a streak of 4 lead to the warning, while level 3
        // with the same streak does not.
        MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = 5;
        // The streak the level was entered with.
        Match3::LevelHelper::Inst()->oldContinuedWin = streak;
        auto* panel = dynamic_cast<GameQuitPanel*>(ui->ShowUI(GameQuitPanel::Path));
        rt.StepFrames(45);
        return panel;
    }
    // An empty mask reference counts as not blocking, so the active flag is read only when there
    // is an object to ask.
    bool ClicksBlocked() const { return ui->ClickMask.Get() && ui->ClickMask->gameObject()->ActiveSelf(); }
    bool StartPanelOpen() const { return ui->GetUI(GameStartPanel::Path) != nullptr; }
    // The start panel's form and the streak it was given, once it is open.
    std::pair<GameStartPanel::GameStartType, int> StartPanelForm() const {
        // Without a start panel the result is {Start, -1}, which equals none of the Retry pairs
        // the tests expect. A missing panel therefore fails the comparison instead of being
        // dereferenced.
        auto* start = dynamic_cast<GameStartPanel*>(ui->GetUI(GameStartPanel::Path));
        return start ? std::pair{start->startType, start->fromValue()} : std::pair{GameStartPanel::GameStartType::Start, -1};
    }

    // Declared before the runtime, so the content is set up first and is destroyed after it.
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
        // For the pair {3, 4} the streak is 4, yet 0 is kept because level 3 is below the gift
        // level of 5. The start panel must be given that same 0.
        EXPECT_EQ(panel->keptWinCount(), 0);
        EXPECT_FALSE(ClicksBlocked());
        // The stage changes within the press itself, but the move to the start panel takes frames,
        // so its checks come after this step.
        rt.StepFrames(45);
        EXPECT_TRUE(StartPanelOpen());
        EXPECT_EQ(StartPanelForm(), std::pair(GameStartPanel::GameStartType::Retry, 0));
        EXPECT_EQ(ui->GetUI(GameQuitPanel::Path), nullptr);
        // Empties the interface between rounds, so that a start panel left from one pair cannot
        // satisfy the checks of the next.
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
    // By the end of these frames the swap must be over: the stage has gone from Swapping to Warned
    // and the mask is lifted, which leaves the button free for the second press.
    rt.StepFrames(30);
    EXPECT_EQ(panel->stage(), GameQuitPanel::Stage::Warned);
    EXPECT_FALSE(ClicksBlocked());
    EXPECT_FALSE(panel->_heartImage->ActiveSelf());
    EXPECT_TRUE(panel->_levelWinGift->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->_levelWinGift->transform()->LocalScale().x, 1.f);
    // The gift shows the streak that would be lost (held to three).
    EXPECT_EQ(PanelTest::TextAt(panel, "root/LevelWinGift/Bar/Text"), "3/3");
    EXPECT_EQ(panel->_descText->GetText(), "你将失去连续过关的奖励？");
    ASSERT_TRUE(PanelTest::Press(panel, "root/QuitButton"));
    EXPECT_EQ(panel->stage(), GameQuitPanel::Stage::Quit);
    // The full streak of 4 is kept even though the gift's bar holds it to 3/3; the cap applies to
    // the display only.
    EXPECT_EQ(panel->keptWinCount(), 4);
    rt.StepFrames(45);
    EXPECT_TRUE(StartPanelOpen());
    EXPECT_EQ(StartPanelForm(), std::pair(GameStartPanel::GameStartType::Retry, 4));
}

TEST_F(QuitPanel, EscapeDuringTheSwapLiftsTheClickBlockAndReopeningStartsOver) {
    GameQuitPanel* panel = Open(9, 4);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PanelTest::Press(panel, "root/QuitButton"));
    ASSERT_TRUE(ClicksBlocked());
    // The back key, as the interface manager hands it to the panel on top.
    ASSERT_TRUE(ui->Back());
    rt.StepFrames(45);
    // The mask is held by the interface manager, not by the panel, so it would stay active after
    // the panel has gone if closing in mid-swap did not release it.
    EXPECT_FALSE(ClicksBlocked());
    panel = Open(9, 4);
    ASSERT_NE(panel, nullptr);
    // Stage, heart, gift and text must all be back at their first state, whatever the interrupted
    // swap had already changed.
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
        // The stage is read before any frame is stepped, while the panel is still there. After the
        // 45 frames the manager no longer knows it, so the pointer is not used again.
        EXPECT_EQ(panel->stage(), GameQuitPanel::Stage::Ask) << button;
        rt.StepFrames(45);
        EXPECT_EQ(ui->GetUI(GameQuitPanel::Path), nullptr) << button;
        EXPECT_FALSE(StartPanelOpen()) << button;
    }
}

TEST_F(QuitPanel, QuittingEndsTheLevelsRecordAsAQuitAndOnlyQuittingDoes) {
    // The loader is global. It is set before the first session is built, as each session needs a
    // rule at once, and is reset at the end so that later tests do not inherit it.
    Match3::RuleLoader::load = [] {
        return Engine::GameObject::Create("rule")->AddComponent<LevelUiTest::IdleRule>();
    };
    struct Case {
        const char* button;
        bool quits;
    };
    for (const Case& c : {Case{"root/ContinueButton", false}, Case{"root/QuitButton", true}}) {
        Match3::LevelDesign design;
        design.SetWidth(1);
        design.SetHeight(1);
        Match3::SessionInfo::current = std::make_unique<Match3::SessionInfo>(design);
        Match3::LevelRule* rule = Match3::SessionInfo::current->rule.Get();
        ASSERT_NE(rule, nullptr);
        // Each case gets a new record, so the result, moves and end time seen after Quit cannot
        // come from the round before.
        rule->bIMatch = std::make_unique<Match3::BIMatch>();
        // A nonzero count makes the copy visible: PlayerMove is 7 after Quit and still 0 after
        // Continue.
        rule->UsedMoves = 7;
        // Level 3 without a streak gets no warning, so a single press on the quit button is enough
        // to quit.
        GameQuitPanel* panel = Open(3, 0);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(PanelTest::Press(panel, c.button)) << c.button;
        const Match3::BIMatch& record = *rule->bIMatch;
        EXPECT_EQ(record.LevelResult.value_or(""), c.quits ? "Quit" : "") << c.button;
        EXPECT_EQ(record.PlayerMove, c.quits ? 7 : 0) << c.button;
        EXPECT_EQ(record.LevelEndTime > 0, c.quits) << c.button;
        rt.StepFrames(45);
        ui->Clear(0);
        rt.StepFrames(2);
        // Dropped only after the panels are cleared and the last frames have run; neither the rule
        // pointer nor the record is used past this point.
        Match3::SessionInfo::current.reset();
    }
    Match3::RuleLoader::load = nullptr;
}

} // namespace
