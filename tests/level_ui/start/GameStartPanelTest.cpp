#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/app/EventManager.h"
#include "src/app/EventManagerType.h"
#include "src/level_ui/GameTargetPanel.h"
#include "src/level_ui/start/GameTasPanel.h"
#include "src/level_ui/start/UIWinGiftInfoPanel.h"
#include "src/storage/RewardType.h"
#include "StartPanelFixture.h"

namespace {

using StartPanelTest::GameStartPanel;
using StartType = GameStartPanel::GameStartType;

class StartPanel : public StartPanelTest::StartPanelFixture {};

TEST_F(StartPanel, TheTemplatesValidate) {
    for (const char* path : {GameStartPanel::Path, FrontBoosterItem::Path, "Prefab/Common/LevelWinGift",
                             UIWinGiftInfoPanel::Path, GameTasPanel::Path}) {
        auto t = Engine::Assets::Load<Engine::Template>(path);
        ASSERT_NE(t, nullptr) << path;
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << path << " " << issue.node << ": " << issue.message;
    }
}

// Levels above 30 ending in 5 or 9 carry a theme with a reward multiplier and coin bonus; the reward
// buff doubles the multiplier and shows its own label instead. Level 45 is a bonus level: only the
// bonus block and play button 5, no boosters.
TEST_F(StartPanel, ThemesByLevelAndBuff) {
    struct Case {
        int level;
        bool buff;
        int theme, multiplier, coin;
        const char* playButton;
        bool rewardLabel, bonus;
    };
    const std::vector<Case> cases = {
        {25, false, 0, 1, 0, "root/bg/PlayButton0", false, false},
        {35, false, 5, 3, 100, "root/bg/PlayButton5", true, false},
        {39, false, 9, 5, 150, "root/bg/PlayButton9", true, false},
        {45, false, 5, 3, 100, "root/bg/PlayButton5", true, true},
        {35, true, 5, 6, 100, "root/bg/PlayButton5", false, false},
        {39, true, 9, 10, 150, "root/bg/PlayButton9", false, false},
        {25, true, 0, 2, 0, "root/bg/PlayButton0", false, false},
    };
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.level) + (c.buff ? " with the buff" : "");
        Player(c.level);
        if (c.buff) UserLogic::Inst()->User.AddBuff(RewardType::BuffReward, TimeSpan::Make(0, 0, 30, 0));
        GameStartPanel* panel = Open(UIArgs{StartType::Start, 0});
        ASSERT_NE(panel, nullptr) << at;
        EXPECT_EQ(panel->_themeId, c.theme) << at;
        EXPECT_EQ(panel->multiplier(), c.multiplier) << at;
        EXPECT_EQ(panel->coinBonus(), c.coin) << at;
        EXPECT_EQ(PanelTest::TextAt(panel, "root/bg/Title"), "关卡 " + std::to_string(c.level)) << at;
        for (const char* button : {"root/bg/PlayButton0", "root/bg/PlayButton5", "root/bg/PlayButton9"})
            EXPECT_EQ(PanelTest::Shown(panel, button), std::string(button) == c.playButton) << at << " " << button;
        for (int theme : {5, 9}) {
            const std::string object = "root/bg/Theme" + std::to_string(theme);
            EXPECT_EQ(PanelTest::Shown(panel, object), theme == c.theme) << at << " " << object;
        }
        EXPECT_EQ(PanelTest::Shown(panel, "root/bg/RewardLabel"), c.rewardLabel) << at;
        EXPECT_EQ(PanelTest::Shown(panel, "root/bg/BuffLabel"), c.buff && !c.bonus) << at;
        EXPECT_EQ(PanelTest::Shown(panel, "root/bg/BonusInfo"), c.bonus) << at;
        EXPECT_EQ(PanelTest::Shown(panel, "root/bg/LevelInfo"), !c.bonus) << at;
        EXPECT_EQ(panel->boosterItems().size(), c.bonus ? 0u : 3u) << at;
        EXPECT_EQ(PanelTest::TextAt(panel, "root/bg/RewardTip/numText"), "x" + std::to_string(c.multiplier)) << at;
        if (c.buff) {
            EXPECT_EQ(PanelTest::TextAt(panel, "root/bg/BuffLabel/RewardButton/Text"),
                      "奖励X" + std::to_string(c.multiplier)) << at;
            EXPECT_EQ(PanelTest::Shown(panel, "root/bg/BuffLabel/Coin"), c.coin != 0 && !c.bonus) << at;
        }
        if (!c.bonus) {
            EXPECT_EQ(PanelTest::Shown(panel, "root/bg/LevelInfo/GoalsBg"), c.theme == 0) << at;
            EXPECT_EQ(PanelTest::Shown(panel, "root/bg/LevelInfo/GoalsBg2"), c.theme != 0) << at;
        }
        CloseAll();
    }
}

// The reward tip toggles from the reward label and hides itself after two seconds.
TEST_F(StartPanel, TheRewardTipHidesItselfAfterTwoSeconds) {
    Player(35);
    GameStartPanel* panel = Open(UIArgs{StartType::Start});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PanelTest::Press(panel, "root/bg/RewardLabel/Theme5/RewardButton"));
    EXPECT_TRUE(PanelTest::Shown(panel, "root/bg/RewardTip"));
    EXPECT_EQ(PanelTest::TextAt(panel, "root/bg/RewardTip/Text"), "活动和比赛的奖励乘3!");
    rt.StepFrames(60);
    EXPECT_TRUE(PanelTest::Shown(panel, "root/bg/RewardTip"));
    rt.StepFrames(70);
    EXPECT_FALSE(PanelTest::Shown(panel, "root/bg/RewardTip"));
}

// The gift replaces the goals from its unlock level on. A retry after a lost streak animates the
// gift down from the streak the player had; the start form shows the streak as it is.
TEST_F(StartPanel, TheStreakGift) {
    struct Case {
        int level, streak;
        UIArgs args;
        bool gift;
        std::string first, last, state;
        const char* why;
    };
    const std::vector<Case> cases = {
        {3, 2, UIArgs{StartType::Start}, false, "", "", "", "below the unlock level the goals show"},
        {9, 2, UIArgs{StartType::Start}, true, "2/3", "2/3", "", "start form"},
        {9, 0, UIArgs{StartType::Retry, 2}, true, "2/3", "0/3", "LevelWinGiftIcon_Lose", "streak lost"},
        {9, 0, UIArgs{1, 2}, true, "2/3", "0/3", "LevelWinGiftIcon_Lose", "the form as the rule passes it"},
        {9, 1, UIArgs{StartType::Retry, 0}, true, "1/3", "1/3", "", "retry without a streak before"},
        {9, 5, UIArgs{StartType::Start}, true, "3/3", "3/3", "", "a long streak shows as full"},
    };
    for (const Case& c : cases) {
        Player(c.level, c.streak);
        GameStartPanel* panel = Open(c.args, 1);
        ASSERT_NE(panel, nullptr) << c.why;
        LevelWinGift* gift = panel->_levelWinGift.Get();
        ASSERT_NE(gift, nullptr) << c.why;
        EXPECT_EQ(gift->gameObject()->ActiveInHierarchy(), c.gift) << c.why;
        EXPECT_EQ(panel->goalItems().empty(), c.gift) << c.why;
        if (c.gift) {
            EXPECT_EQ(gift->_progressText->GetText(), c.first) << c.why;
            rt.StepFrames(60);
            EXPECT_EQ(gift->_progressText->GetText(), c.last) << c.why;
            EXPECT_EQ(gift->_icon->PlayedState(), c.state) << c.why;
            EXPECT_FLOAT_EQ(gift->_fillImage->FillAmount(), LevelWinGift::GetProgressAmount(std::min(3, c.streak)))
                << c.why;
        }
        CloseAll();
    }
}

// Below the gift's unlock level the goal row lists the level's goals, one item per colour target; a
// row of exactly three gets its spacing and left padding.
TEST_F(StartPanel, TheGoalRowListsTheLevelsGoals) {
    MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = 100;
    for (int level : {1, 26}) {
        Player(level);
        GameStartPanel* panel = Open(UIArgs{StartType::Start});
        ASSERT_NE(panel, nullptr) << level;
        Match3::LevelDesign* design = LevelsManager::Inst()->currLevelDesign();
        ASSERT_NE(design, nullptr) << level;
        const size_t expected = GameTargetPanel::Entries(*design).size();
        EXPECT_GT(expected, 0u) << level;
        EXPECT_EQ(panel->goalItems().size(), expected) << level;
        EXPECT_FALSE(panel->_levelWinGift->gameObject()->ActiveSelf()) << level;
        if (expected == 3) {
            EXPECT_FLOAT_EQ(panel->goalHorizontalLayout->Spacing(), 30.f);
            EXPECT_EQ(panel->goalHorizontalLayout->Padding().left, 75);
        }
        CloseAll();
    }
}

// The gift's unlock level is the one the backend's start-up reply names in its "globalConfig".
TEST_F(StartPanel, TheGiftUnlocksAtTheLevelTheBackendNames) {
    MetaLogic::Inst()->OnGameInit(Engine::Json::parse(R"({"globalConfig": {"conWinGiftUnlockLevel": 8}})"));
    ASSERT_EQ(MetaLogic::Inst()->Config.ConWinGiftUnlockLevel, 8);
    for (auto [level, gift] : {std::pair{7, false}, std::pair{8, true}, std::pair{12, true}}) {
        Player(level);
        GameStartPanel* panel = Open(UIArgs{StartType::Start});
        ASSERT_NE(panel, nullptr) << level;
        EXPECT_EQ(panel->_levelWinGift->gameObject()->ActiveSelf(), gift) << level;
        CloseAll();
    }
}

// Short or mistyped arguments are read as the start form and a streak of 0, with an error line.
TEST_F(StartPanel, ArgumentsShortOrMistyped) {
    struct Case {
        UIArgs args;
        StartType form;
        int from;
        bool error;
    };
    const std::vector<Case> cases = {
        {UIArgs{StartType::Retry, 2}, StartType::Retry, 2, false},
        {UIArgs{1, 3}, StartType::Retry, 3, false},
        {UIArgs{StartType::Start}, StartType::Start, 0, false},
        {UIArgs{}, StartType::Start, 0, true},
        {UIArgs{std::string("Retry"), 2}, StartType::Start, 2, true},
        {UIArgs{7, 2}, StartType::Start, 2, true},
        {UIArgs{StartType::Retry, std::string("2")}, StartType::Retry, 0, true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Engine::LogCapture log;
        GameStartPanel* panel = Open(c.args, 2);
        ASSERT_NE(panel, nullptr) << i;
        EXPECT_EQ(panel->startType, c.form) << i;
        EXPECT_EQ(panel->fromValue(), c.from) << i;
        EXPECT_EQ(log.Contains("GameStartPanel: the"), c.error && !c.args.empty()) << i;
        if (c.args.empty()) {
            EXPECT_TRUE(log.Contains("GameStartPanel: no form given")) << i;
        }
        EXPECT_EQ(PanelTest::TextAt(panel, "root/bg/PlayButton0/Text"), c.form == StartType::Retry ? "重试" : "开始游戏")
            << i;
        CloseAll();
    }
}

// A press is taken once per opening: the start runs half a second later, once, however often the
// button is pressed; the panel takes presses again when it is resumed.
TEST_F(StartPanel, OnePressStartsOnceAfterHalfASecond) {
    answer = false;
    GameStartPanel* panel = Open(UIArgs{StartType::Start});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PanelTest::Press(panel, "root/bg/PlayButton0"));
    PanelTest::Press(panel, "root/bg/PlayButton0");
    rt.StepFrames(27);
    EXPECT_TRUE(sent.empty());
    rt.StepFrames(6);
    EXPECT_EQ(sent.size(), 1u);
    // The backend has not answered: the panel keeps refusing presses.
    PanelTest::Press(panel, "root/bg/PlayButton0");
    rt.StepFrames(60);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(started.empty());
    panel->OnResume();
    answer = true;
    PanelTest::Press(panel, "root/bg/PlayButton0");
    rt.StepFrames(40);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(started, std::vector<int>{9});
    EXPECT_EQ(Match3::LevelHelper::Inst()->retryCount, 0);
}

// Without lives the buy-life panel opens instead of the start; while that panel cannot open, the
// play button is live again at once (it would otherwise only come back on a resume).
TEST_F(StartPanel, WithoutLivesNothingStartsAndThePlayButtonComesBack) {
    Player(9, 0, 0);
    GameStartPanel* panel = Open(UIArgs{StartType::Start});
    ASSERT_NE(panel, nullptr);
    Engine::LogCapture log;
    ASSERT_TRUE(PanelTest::Press(panel, "root/bg/PlayButton0"));
    rt.StepFrames(40);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(log.Contains("the buy-life panel cannot open"));
    EXPECT_TRUE(panel->valid);
    UserLogic::Inst()->User.Energy(1);
    PanelTest::Press(panel, "root/bg/PlayButton0");
    rt.StepFrames(40);
    EXPECT_EQ(sent.size(), 1u);
}

// The retry form ends the level still running under it before anything else, closes every panel
// above the bottom two and starts the level again; the start form leaves the panels alone.
TEST_F(StartPanel, TheRetryFormQuitsClearsThenStarts) {
    struct Case {
        UIArgs args;
        bool retry;
    };
    for (const Case& c : {Case{UIArgs{StartType::Retry, 0}, true}, Case{UIArgs{StartType::Start}, false}}) {
        std::vector<std::string> steps;
        GameStartPanel::quitLevel = [&] { steps.push_back("quit with " + std::to_string(ui->UIList.size()) + " panels"); };
        GameStartPanel::startLevel = [&](int level) {
            steps.push_back("start " + std::to_string(level) + " with " + std::to_string(ui->UIList.size()) + " panels");
        };
        // Three panels under the start panel: the level's own two and one more.
        for (const char* path : {UIWinGiftInfoPanel::Path, "Prefab/PlayUI/Panel/GameBuyItemPanel",
                                 "Match3Submodule/Export/publicPanel/GameTasPanel"})
            ui->ShowUI(path);
        rt.StepFrames(30);
        Match3::LevelHelper::Inst()->retryCount = 4;
        GameStartPanel* panel = Open(c.args);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(PanelTest::Press(panel, "root/bg/PlayButton0"));
        rt.StepFrames(40);
        const std::vector<std::string> expected =
            c.retry ? std::vector<std::string>{"quit with 4 panels", "start 9 with 2 panels"}
                    : std::vector<std::string>{"start 9 with 4 panels"};
        EXPECT_EQ(steps, expected) << c.retry;
        EXPECT_EQ(Match3::LevelHelper::Inst()->retryCount, c.retry ? 5 : 0);
        CloseAll();
    }
}

// The close goes home from the retry form (the level under it is left) and only closes the start form.
TEST_F(StartPanel, TheCloseGoesHomeOnlyFromTheRetryForm) {
    for (StartType form : {StartType::Start, StartType::Retry}) {
        scenes.clear();
        quits = 0;
        GameStartPanel* panel = Open(UIArgs{form, 0});
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(PanelTest::Press(panel, "root/bg/CloseButton"));
        rt.StepFrames(45);
        EXPECT_EQ(ui->GetUI(GameStartPanel::Path), nullptr);
        EXPECT_EQ(scenes, form == StartType::Retry ? std::vector<std::string>{"HomeScene"} : std::vector<std::string>{});
        EXPECT_EQ(quits, form == StartType::Retry ? 1 : 0);
    }
}

// The two small panels: the all-levels-played panel's texts, and both buttons of each close it.
TEST_F(StartPanel, TheInfoPanelsCloseFromBothButtons) {
    struct Case {
        const char* path;
        const char* button;
    };
    for (const Case& c : {Case{GameTasPanel::Path, "root/CloseButton"}, Case{GameTasPanel::Path, "root/ContinueButton"},
                          Case{UIWinGiftInfoPanel::Path, "root/Bg/CloseButton"},
                          Case{UIWinGiftInfoPanel::Path, "root/Bg/StartButton"}}) {
        BaseUI* panel = ui->ShowUI(c.path);
        ASSERT_NE(panel, nullptr) << c.path;
        rt.StepFrames(45);
        if (std::string(c.path) == GameTasPanel::Path) {
            EXPECT_EQ(PanelTest::TextAt(panel, "root/MoreLiveText"), "New levels are being folded!");
            EXPECT_EQ(PanelTest::TextAt(panel, "root/ContinueButton/Text"), "Continue");
        }
        ASSERT_TRUE(PanelTest::Press(panel, c.button)) << c.button;
        rt.StepFrames(45);
        EXPECT_EQ(ui->GetUI(c.path), nullptr) << c.path << " " << c.button;
    }
}

TEST_F(StartPanel, TheGiftsInfoButtonOpensTheInfoPanel) {
    GameStartPanel* panel = Open(UIArgs{StartType::Start});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PanelTest::Press(panel, "root/bg/LevelWinGift/InfoButton"));
    rt.StepFrames(45);
    EXPECT_NE(ui->GetUI(UIWinGiftInfoPanel::Path), nullptr);
}

TEST_F(StartPanel, LooksAsCheckedIn) {
    Player(9, 2);
    UserLogic::Inst()->AddGoods(101, 2);
    GameStartPanel* panel = Open(UIArgs{StartType::Start});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PanelTest::Press(panel->boosterItems()[0].Get(), "UnlockGameobject/Button"));
    rt.StepFrames(30);
    PanelTest::ExpectGolden("level_ui", "start_panel");
}

} // namespace
