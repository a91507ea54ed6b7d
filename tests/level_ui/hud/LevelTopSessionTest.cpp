/*
 * Checks the top bar bound to a level session, from Init through the board's events to Clear. Play
 * makes a session from a small design, Init subscribes the bar and fills its texts, markers and
 * counters, and later changes reach it by events or by the session's score. Clear ends the
 * subscription and puts the bar back, so a level can be created again on the same bar. Goals have
 * to be set between Play and Init, since Init builds their counters. The session, the rule loader
 * and the level helper are shared between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../IdleRule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "src/app/EventManager.h"
#include "src/board/design/LevelDesign.h"
#include "src/level_ui/hud/LevelTop.h"
#include "engine/ui/Button.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/SessionInfo.h"
#include "support/PanelTestSupport.h"
#include "tests/level_ui/hud/FakeGoal.h"

namespace {

using Match3::SessionInfo;

using QuietRule = LevelUiTest::IdleRule;

// A level being played (12 moves, stars at 100, 200 and 400) and a bar bound to it, built by hand with
// a 300 wide bar background.
class LevelTopSession : public ::testing::Test {
protected:
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        Match3::RuleLoader::load = [] { return Engine::GameObject::Create("rule")->AddComponent<QuietRule>(); };
        root = Engine::UI::CreateUIObject("LevelTop");
        Engine::GameObject* content = Engine::UI::CreateUIObject("content", root);
        movesBg = Engine::UI::CreateUIObject("moves_bg", content);
        moves = Engine::UI::CreateUIObject("moveCount", movesBg)->AddComponent<Engine::UI::Text>();
        level = Engine::UI::CreateUIObject("LevelText", content)->AddComponent<Engine::UI::Text>();
        score = Engine::UI::CreateUIObject("ScoreText", content)->AddComponent<Engine::UI::Text>();
        Engine::GameObject* bg = Engine::UI::CreateUIObject("progressBG", content);
        // The star markers are placed along this width, so 300 enters into the expected positions:
        // a star at a quarter of the third score lands at 75.
        bg->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({300, 20});
        Engine::GameObject* bar = Engine::UI::CreateUIObject("progress", content);
        fill = bar->AddComponent<Engine::UI::Image>();
        for (const char* name : {"star1", "star2", "star3"}) {
            Engine::GameObject* star = Engine::UI::CreateUIObject(name, bar);
            // A place the bar would not choose itself, so a marker still at (-1, -1) is known to
            // be untouched.
            star->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({-1, -1});
            stars.push_back(star->GetComponent<Engine::UI::RectTransform>());
        }
        Engine::GameObject* goalBg = Engine::UI::CreateUIObject("goal_bg", content);
        goals = Engine::UI::CreateUIObject("goals", goalBg);
        layout = goals->AddComponent<Engine::UI::VerticalLayoutGroup>();
        rocket = Engine::UI::CreateUIObject("RocketDirection", root)->AddComponent<Engine::UI::Button>();
        Engine::GameObject* bgNode = Engine::UI::CreateUIObject("bg", root);
        tip = Engine::UI::CreateUIObject("Last5MovesTip", bgNode);
        // The tip's home. It differs from the origin so that a return to it can be told from a
        // reset to zero.
        tip->transform()->SetLocalPosition({5, 6, 0});
        bonus = Engine::UI::CreateUIObject("LevelBonus", content);
        bonus->SetActive(false);
        bonusCount = Engine::UI::CreateUIObject("Count", bonus)->AddComponent<Engine::UI::Text>();
        Engine::UI::CreateUIObject("Coin", bonus);
        top = root->AddComponent<LevelTop>();
        // The helper is a single shared object and TearDown leaves it alone. The rocket test ends
        // on direction 1, so each test has to start by setting 0.
        Match3::LevelHelper::Inst()->rocketDirection = 0;
    }
    void TearDown() override {
        SessionInfo::current.reset();
        Match3::RuleLoader::load = nullptr;
    }
    // A 1 by 1 board is enough because no test here plays on it. The third star score is a
    // parameter as it is the divisor for the fill and the markers, and 0 is a case of its own. The
    // caller still has to call Init.
    void Play(int thirdStarScore) {
        Match3::LevelDesign design;
        design.SetWidth(1);
        design.SetHeight(1);
        design.number = 14;
        design.movesCount = 12;
        design.firstStarScore = 100;
        design.secondStarScore = 200;
        design.thirdStarScore = thirdStarScore;
        SessionInfo::current = std::make_unique<SessionInfo>(design);
        SessionInfo::current->rule->RemainMoves = 12;
    }
    // The rule is changed first, since the event has no payload and the bar reads the number from
    // the rule.
    void Moves(int left) {
        SessionInfo::current->rule->RemainMoves = left;
        EventManager::Fire(EventManagerType::MoveCountChange);
    }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* movesBg = nullptr;
    Engine::UI::Text* moves = nullptr;
    Engine::UI::Text* level = nullptr;
    Engine::UI::Text* score = nullptr;
    Engine::UI::Image* fill = nullptr;
    std::vector<Engine::UI::RectTransform*> stars;
    Engine::GameObject* goals = nullptr;
    Engine::UI::VerticalLayoutGroup* layout = nullptr;
    Engine::UI::Button* rocket = nullptr;
    Engine::GameObject* tip = nullptr;
    Engine::GameObject* bonus = nullptr;
    Engine::UI::Text* bonusCount = nullptr;
    LevelTop* top = nullptr;
};

TEST_F(LevelTopSession, InitShowsTheDesignAndFollowsTheBoardsEvents) {
    Play(400);
    top->Init();
    EXPECT_EQ(moves->GetText(), "12");
    EXPECT_EQ(level->GetText(), "14");
    // Each marker sits at width times its score over the third: 300 * 100 / 400 = 75 and 300 * 200
    // / 400 = 150. The third marker is not moved by Init and keeps the place from SetUp.
    EXPECT_EQ(stars[0]->AnchoredPosition(), (Engine::Vector2{75, 2}));
    EXPECT_EQ(stars[1]->AnchoredPosition(), (Engine::Vector2{150, 2}));
    EXPECT_EQ(stars[2]->AnchoredPosition(), (Engine::Vector2{-1, -1}));

    const float origin = movesBg->transform()->LocalPosition().x;
    Moves(9);
    EXPECT_EQ(moves->GetText(), "9");
    EXPECT_FLOAT_EQ(movesBg->transform()->LocalPosition().x, origin + LevelTop::kMovesShift);
    // The score reaches the bar within this call, without an event fired by the test or a frame
    // between.
    SessionInfo::current->AddScorePoint(250);
    EXPECT_EQ(score->GetText(), "Score:250");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 250.0f / 400);
}

TEST_F(LevelTopSession, BuildsTheGoalCountersOfTheLevelInGoalOrder) {
    Play(400);
    // The last two arguments are the number of counters and the value they show: one counter
    // reading 8 here, two reading 3 below.
    HudTest::FakeGoal* crates = HudTest::MakeGoal("crates", 1, 8);
    HudTest::FakeGoal* colours = HudTest::MakeGoal("colours", 2, 3);
    SessionInfo::current->goals = {crates, colours};
    top->Init();
    const std::vector<std::string> want = {"crates/0=8", "colours/0=3", "colours/1=3"};
    auto shown = [this] {
        std::vector<std::string> names;
        for (int i = 0; i < goals->transform()->ChildCount(); ++i) {
            Engine::Transform* c = goals->transform()->GetChild(i);
            // Destroyed counters stay in the child list until a frame has passed, so those on
            // their way out are left out of the names.
            if (!c->gameObject()->IsDestroyPending())
                names.push_back(c->gameObject()->Name() + "=" + HudTest::CounterText(c));
        }
        return names;
    };
    EXPECT_EQ(shown(), want);
    // One entry means the goal was asked once in the whole Init, and for its target value.
    EXPECT_EQ(crates->askedForTarget, (std::vector<bool>{true}));
    // Three counters in total, not two goals, decide the layout: padding 25 and scale 1.2.
    EXPECT_EQ(layout->Padding().top, 25);
    EXPECT_EQ(goals->transform()->GetChild(0)->LocalScale(), (Engine::Vector3{1.2f, 1.2f, 1.0f}));

    // The level created again: the bar rebuilds the counters instead of adding to them.
    top->Clear();
    // The goals outlive Clear, so the rebuilt counters must show the new value, which tells them
    // from the old ones reading 3.
    colours->value = 2;
    top->Init();
    // The frame lets the old counters go; without it the child count could still include them and
    // read 6 instead of 3.
    rt.StepFrames(1);
    EXPECT_EQ(goals->transform()->ChildCount(), 3);
    EXPECT_EQ(shown(), (std::vector<std::string>{"crates/0=8", "colours/0=2", "colours/1=2"}));
}

TEST_F(LevelTopSession, TheRocketToggleCyclesThreeDirectionsAndIsHidden) {
    Play(400);
    top->Init();
    top->Clear();
    top->Init(); // bound once however often the level is created
    EXPECT_FALSE(rocket->gameObject()->ActiveSelf());
    struct Step {
        int direction;
        float angle;
    };
    for (const Step& s : std::vector<Step>{{1, -58}, {2, -152}, {0, 0}, {1, -58}}) {
        SCOPED_TRACE("direction " + std::to_string(s.direction));
        // Invoked directly, so the hidden button still answers. Had the second Init added another
        // handler, the first click would go from 0 to 2 and fail the first step.
        rocket->OnClick().Invoke();
        EXPECT_EQ(Match3::LevelHelper::Inst()->rocketDirection, s.direction);
        EXPECT_NEAR(LevelTop::RocketAngle(s.direction), s.angle, 1e-4);
        // Compares where the x axis ends up instead of the angles, because one rotation has many
        // angles: -152 and 208 are the same turn.
        const Engine::Vector3 turned = Engine::Quaternion::Euler({0, 0, s.angle}) * Engine::Vector3{1, 0, 0};
        const Engine::Vector3 now = rocket->transform()->LocalRotation() * Engine::Vector3{1, 0, 0};
        EXPECT_NEAR(now.x, turned.x, 1e-4);
        EXPECT_NEAR(now.y, turned.y, 1e-4);
    }
}

TEST_F(LevelTopSession, TheBonusPhaseSwapsTheCountersForTheClearRewardUntilCleared) {
    Play(400);
    SessionInfo::current->goals = {HudTest::MakeGoal("crates", 2, 4)};
    top->Init();
    // Nothing in SetUp switches the tip off, so this shows that the bar has done so by the end of
    // Init.
    EXPECT_FALSE(tip->ActiveSelf());
    // The bar takes the reward from the helper when the event arrives, so the value is set before
    // each Fire.
    Match3::LevelHelper::Inst()->LevelClearReward = 30;
    EventManager::Fire(EventManagerType::LevelBonus);
    rt.StepFrames(1);
    EXPECT_EQ(goals->transform()->ChildCount(), 0);
    EXPECT_TRUE(bonus->ActiveSelf());
    EXPECT_EQ(bonusCount->GetText(), "30");
    Match3::LevelHelper::Inst()->LevelClearReward = 45;
    EventManager::Fire(EventManagerType::LevelBonusStep, std::any(tip->transform()));
    EXPECT_EQ(bonusCount->GetText(), "45");

    // Moved away from (5, 6, 0) by hand, as if it had been in use, so that Clear has something to
    // put back.
    tip->transform()->SetLocalPosition({50, 60, 0});
    top->Clear();
    EXPECT_FALSE(bonus->ActiveSelf());
    EXPECT_EQ(tip->transform()->LocalPosition(), (Engine::Vector3{5, 6, 0}));
    // A reward of 99 would show if the bar still listened; the text keeps the 45 from the last
    // step it heard.
    Match3::LevelHelper::Inst()->LevelClearReward = 99;
    EventManager::Fire(EventManagerType::LevelBonusStep, std::any(tip->transform()));
    EXPECT_EQ(bonusCount->GetText(), "45");
    // Put back by hand because the helper is shared and TearDown does not reset it.
    Match3::LevelHelper::Inst()->LevelClearReward = 0;
}

TEST_F(LevelTopSession, AReplayedLevelSubscribesOnceAndAClearedBarHearsNothing) {
    Play(400);
    top->Init();
    top->Clear();
    top->Init(); // the level created again
    Moves(9);
    EXPECT_EQ(moves->GetText(), "9");
    top->Clear();
    // Both changes come after Clear. The moves text stays at 9, as Clear leaves it alone, while
    // the score reads the 0 that Clear wrote and not 50.
    Moves(4);
    SessionInfo::current->AddScorePoint(50);
    EXPECT_EQ(moves->GetText(), "9");
    EXPECT_EQ(score->GetText(), "Score:0");
    // The node was created at 0 and shifted by the 9 above, so 0 here means Clear took the shift
    // back.
    EXPECT_FLOAT_EQ(movesBg->transform()->LocalPosition().x, 0.0f);
}

TEST_F(LevelTopSession, AThirdStarScoreOfZeroLeavesTheMarkersAndTheBarFull) {
    Play(0);
    // The capture has to exist before Init, which is where the error line is written.
    Engine::LogCapture log;
    top->Init();
    EXPECT_TRUE(log.Contains("third star score 0"));
    for (Engine::UI::RectTransform* star : stars) EXPECT_EQ(star->AnchoredPosition(), (Engine::Vector2{-1, -1}));
    // Any score from 0 up is at or above a third score of 0, so 10 points give a full bar rather
    // than a division by zero.
    SessionInfo::current->AddScorePoint(10);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
}

} // namespace
