/*
 * Checks the top bar's arithmetic on its own and then the bar that shows the results, without a
 * level session. The first tests call static functions and a small tracker for the star bar, the
 * moves shift and the counter layout, with tables of input and expected output. The fixture then
 * builds a bar by hand, binds it and checks that the same numbers reach texts, fill, stars and
 * layout, and that Clear undoes them. The last tests cover when quitting is allowed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/level_ui/hud/LevelTop.h"
#include "src/rules/SessionInfo.h"

namespace {

// Star scores of the fixture design.
constexpr int kF1 = 100, kF2 = 200, kF3 = 400;

// The fill is the expected fraction from 0 to 1; s1 to s3 say which stars count as reached at that
// score.
struct ScoreCase {
    int score;
    float fill;
    bool s1, s2, s3;
};

TEST(LevelTopStarBar, FollowsTheScoreAgainstTheThreeStarScores) {
    // The fill is the score over the third star score, held at 1: 99 / 400 = 0.2475 and 1000 still
    // gives 1. The rows stand in pairs on both sides of each threshold, since a star is reached at
    // its score and not one point later.
    const std::vector<ScoreCase> cases = {
        {0, 0.0f, false, false, false},
        {99, 99.0f / 400, false, false, false},
        {100, 0.25f, true, false, false}, // exactly the first star score reaches it at once
        {199, 199.0f / 400, true, false, false},
        {200, 0.5f, true, true, false},
        {399, 399.0f / 400, true, true, false},
        // Full from the third star score on: the bar used to stop at its last value below 1.
        {400, 1.0f, true, true, true},
        {1000, 1.0f, true, true, true},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        const LevelTop::StarBarView v = LevelTop::StarBar(c.score, kF1, kF2, kF3);
        EXPECT_FLOAT_EQ(v.fill, c.fill);
        EXPECT_EQ(v.star1Reached, c.s1);
        EXPECT_EQ(v.star2Reached, c.s2);
        EXPECT_EQ(v.star3Reached, c.s3);
    }
}

TEST(LevelTopStarBar, AThirdStarScoreOfZeroOrLessLeavesTheMarkersWithAnErrorLine) {
    // The result is an optional, empty when there is no valid third score. Here 100 / 400 of 300
    // gives 75, so it can be read directly.
    EXPECT_FLOAT_EQ(*LevelTop::StarMarkerX(100, 400, 300.0f), 75.0f);
    EXPECT_FLOAT_EQ(*LevelTop::StarMarkerX(200, 400, 300.0f), 150.0f);
    for (int f3 : {0, -5}) {
        SCOPED_TRACE("third star score " + std::to_string(f3));
        // A new capture each time round, so the count of 1 is for this value alone and not a
        // running total.
        Engine::LogCapture log;
        EXPECT_FALSE(LevelTop::StarMarkerX(100, f3, 300.0f).has_value());
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
        // No division either for the fill: any score is at or above such a third score.
        EXPECT_FLOAT_EQ(LevelTop::StarBar(0, 0, 0, f3).fill, 1.0f);
    }
}

TEST(LevelTopMoves, TheBackgroundShiftsOnceOnArrivingAtNineAndGoesBackAtTen) {
    // The background used to move +20 on every arrival at 9 and drift; now it is either at its bound
    // place or 20 to the right of it.
    struct Step {
        int moves;
        float offset;
    };
    const std::vector<Step> steps = {{12, 0}, {9, 20}, {8, 20}, {11, 0}, {9, 20}, {5, 20}};
    // One tracker goes through the whole table, because the offset depends on what came before.
    // The 8 after the 9 keeps 20 and does not add to it, and the second 9 shifts again after the
    // 11 has put it back.
    LevelTop::MovesTracker tracker;
    for (const Step& s : steps) {
        SCOPED_TRACE("moves " + std::to_string(s.moves));
        tracker.Show(s.moves);
        EXPECT_FLOAT_EQ(tracker.Offset(), s.offset);
        EXPECT_EQ(tracker.LastMove(), s.moves);
    }
}

TEST(LevelTopMoves, ArrivingAtNineTwiceInARowDoesNotDrift) {
    LevelTop::MovesTracker tracker;
    // Three arrivals at 9 give 20, where adding on each of them would give 60.
    for (int moves : {10, 9, 9, 9}) tracker.Show(moves);
    EXPECT_FLOAT_EQ(tracker.Offset(), LevelTop::kMovesShift);
}

TEST(LevelTopMoves, NoticesOnlyTheStepFromSixToFive) {
    LevelTop::MovesTracker tracker;
    // Before the first Show the last move is -1, a count no level shows, so a first number cannot
    // be taken for a step from 6.
    EXPECT_EQ(tracker.LastMove(), -1);
    tracker.Show(5); // straight to 5 from nothing: no step
    EXPECT_FALSE(tracker.EnteredLastFive());
    tracker.Show(6);
    tracker.Show(5);
    EXPECT_TRUE(tracker.EnteredLastFive());
    // The answer is about the latest Show alone: it is true after 6 then 5 and false again as soon
    // as 4 is shown. Whoever needs it has to ask before showing the next number.
    tracker.Show(4);
    EXPECT_FALSE(tracker.EnteredLastFive());
}

TEST(LevelTopGoals, LayoutByTheNumberOfCounters) {
    // zeroSpacing says whether the spacing is to be set to 0; when false, the spacing the layout
    // already has stays.
    struct Case {
        int n;
        float padding;
        bool zeroSpacing;
        float scale;
    };
    // Fewer counters get more padding, 50 for two and 25 for three. None or one needs no padding
    // and no spacing, and from four on the scale drops from 1.2 to 1.
    const std::vector<Case> cases = {
        {0, 0, true, 1.2f}, {1, 0, true, 1.2f}, {2, 50, false, 1.2f},
        {3, 25, false, 1.2f}, {4, 0, false, 1.0f}, {5, 0, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("counters " + std::to_string(c.n));
        const LevelTop::GoalLayout l = LevelTop::LayoutFor(c.n);
        EXPECT_FLOAT_EQ(l.paddingTopBottom, c.padding);
        EXPECT_EQ(l.zeroSpacing, c.zeroSpacing);
        EXPECT_FLOAT_EQ(l.scale, c.scale);
    }
}

// A bar with the children it binds by path, built by hand.
class LevelTopBar : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* root = Engine::GameObject::Create("LevelTop");
        Engine::GameObject* content = Engine::GameObject::Create("content", root);
        movesBg = Engine::GameObject::Create("moves_bg", content);
        // A start other than 0 shows that the shift is added to the bound place: -300 + 20 = -280,
        // with y left at 10.
        movesBg->transform()->SetLocalPosition({-300, 10, 0});
        moves = Engine::GameObject::Create("moveCount", movesBg)->AddComponent<Engine::UI::Text>();
        score = Engine::GameObject::Create("ScoreText", content)->AddComponent<Engine::UI::Text>();
        Engine::GameObject* bar = Engine::GameObject::Create("progress", content);
        fill = bar->AddComponent<Engine::UI::Image>();
        for (const char* star : {"star1", "star2", "star3"}) {
            Engine::GameObject* s = Engine::GameObject::Create(star, bar);
            // star[4] is the digit, so \"star1\" gets a child \"star11\". That child is the
            // unreached look: it is active until the star's score is reached.
            unreached.push_back(Engine::GameObject::Create(std::string(star) + star[4], s));
        }
        Engine::GameObject* goalBg = Engine::GameObject::Create("goal_bg", content);
        goals = Engine::GameObject::Create("goals", goalBg);
        layout = goals->AddComponent<Engine::UI::VerticalLayoutGroup>();
        // Spacing 12 and padding 7 and 9 differ from what the bar writes, so a value left alone
        // can be told from one that was set.
        layout->SetSpacing(12.0f);
        layout->SetPadding({7, 7, 9, 9});
        top = root->AddComponent<LevelTop>();
        // Binding is called directly and comes last, once the whole tree and the start position of
        // the moves background are in place. No Init is needed, which would want a session.
        top->Bind();
    }

    Engine::Runtime rt;
    Engine::GameObject* movesBg = nullptr;
    Engine::UI::Text* moves = nullptr;
    Engine::UI::Text* score = nullptr;
    Engine::UI::Image* fill = nullptr;
    std::vector<Engine::GameObject*> unreached;
    Engine::GameObject* goals = nullptr;
    Engine::UI::VerticalLayoutGroup* layout = nullptr;
    LevelTop* top = nullptr;
};

TEST_F(LevelTopBar, PlacesTheCountersInOrderAndLaysThemOutByTheirNumber) {
    struct Case {
        int n;
        int padding;
        float spacing;
        float scale;
    };
    // Spacing is set to 0 only for none or one counter; otherwise the template's 12 stays.
    const std::vector<Case> cases = {
        {0, 0, 0.0f, 1.2f}, {1, 0, 0.0f, 1.2f}, {2, 50, 12.0f, 1.2f},
        {3, 25, 12.0f, 1.2f}, {4, 0, 12.0f, 1.0f}, {5, 0, 12.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("counters " + std::to_string(c.n));
        // Put back for each case, because the one before has written to the same layout. The 0
        // spacing from the single counter would otherwise still be there when two counters expect
        // 12.
        layout->SetSpacing(12.0f);
        layout->SetPadding({7, 7, 9, 9});
        std::vector<Engine::Transform*> counters;
        for (int i = 0; i < c.n; ++i) {
            Engine::GameObject* counter = Engine::GameObject::Create("counter" + std::to_string(i));
            counter->transform()->SetLocalPosition({500, 500, 0});
            counters.push_back(counter->transform());
        }
        // The counters are created outside the bar; this call takes them in as children of the
        // goals node, in the order of the list.
        top->PlaceCounters(counters);
        ASSERT_EQ(goals->transform()->ChildCount(), c.n);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_EQ(goals->transform()->GetChild(i), counters[i]);
            EXPECT_EQ(counters[i]->LocalScale(), (Engine::Vector3{c.scale, c.scale, 1.0f}));
        }
        EXPECT_EQ(layout->Padding().top, c.padding);
        EXPECT_EQ(layout->Padding().bottom, c.padding);
        // Only top and bottom are written, so the left padding keeps its 7.
        EXPECT_EQ(layout->Padding().left, 7);
        EXPECT_FLOAT_EQ(layout->Spacing(), c.spacing);
        top->ClearGoals();
        // Cleared counters leave the child list with the next frame. Without this step they could
        // be counted in the next case.
        rt.StepFrames(1);
        EXPECT_EQ(goals->transform()->ChildCount(), 0);
    }
}

TEST_F(LevelTopBar, BindsItsChildrenAndShowsMovesAndScore) {
    ASSERT_TRUE(top->moveBg && top->moveCount && top->scoreText && top->progress);
    ASSERT_TRUE(top->star11 && top->star22 && top->star33);
    // Nine is reached twice with an 11 between, so the background must end 20 to the right of its
    // place, not 40.
    for (int m : {12, 9, 8, 11, 9}) top->ShowMoves(m);
    EXPECT_EQ(moves->GetText(), "9");
    EXPECT_FLOAT_EQ(movesBg->transform()->LocalPosition().x, -280.0f);
    EXPECT_FLOAT_EQ(movesBg->transform()->LocalPosition().y, 10.0f);

    top->ShowScore(250, kF1, kF2, kF3);
    EXPECT_EQ(score->GetText(), "Score:250");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 250.0f / 400);
    // A score of 250 is past 200 but short of 400, so the first two unreached looks are hidden and
    // the third stays.
    EXPECT_FALSE(unreached[0]->ActiveSelf());
    EXPECT_FALSE(unreached[1]->ActiveSelf());
    EXPECT_TRUE(unreached[2]->ActiveSelf());
}

TEST_F(LevelTopBar, ClearPutsEverythingBackForTheNextLevel) {
    top->PlaceCounters({Engine::GameObject::Create("counter")->transform()});
    top->ShowMoves(9);
    // At 500 all three stars are reached and their unreached looks hidden, so the check after
    // Clear proves that it shows them again.
    top->ShowScore(500, kF1, kF2, kF3);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    top->Clear();
    EXPECT_FLOAT_EQ(movesBg->transform()->LocalPosition().x, -300.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_EQ(score->GetText(), "Score:0");
    for (Engine::GameObject* o : unreached) EXPECT_TRUE(o->ActiveSelf());
    rt.StepFrames(1);
    EXPECT_EQ(goals->transform()->ChildCount(), 0);
    // A replayed level starts unshifted and shifts once again at 9.
    top->ShowMoves(9);
    EXPECT_FLOAT_EQ(movesBg->transform()->LocalPosition().x, -280.0f);
}

} // namespace

namespace {

TEST(LevelTopQuit, RefusedInTheBonusAfterTheEndAndWithAllGoalsMet) {
    using Match3::PlayingMode;
    struct Case {
        PlayingMode mode;
        bool allComplete;
        bool allowed;
    };
    // The two conditions are independent. The first seven rows go through the modes with goals
    // open, where the bonus and both endings refuse; the last two take modes other than those and
    // are refused because the goals are met.
    const std::vector<Case> cases = {
        {PlayingMode::Wait, false, true},      {PlayingMode::Matching, false, true},
        {PlayingMode::Booster, false, true},   {PlayingMode::Shuffle, false, true},
        {PlayingMode::Bonus, false, false},    {PlayingMode::YouWin, false, false},
        {PlayingMode::YouLose, false, false},  {PlayingMode::Wait, true, false},
        {PlayingMode::Gravity, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Match3::ToString(c.mode) + (c.allComplete ? " all goals met" : ""));
        EXPECT_EQ(LevelTop::QuitAllowed(c.mode, c.allComplete), c.allowed);
    }
}

TEST(LevelTopQuit, NoLevelBeingPlayedOpensNothing) {
    // A precondition rather than a result: the session is static, so one left behind by another
    // test would make the call below check something else.
    ASSERT_EQ(Match3::SessionInfo::current, nullptr);
    EXPECT_FALSE(LevelTop::GotoLabby());
}

} // namespace
