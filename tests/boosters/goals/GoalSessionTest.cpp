#include <gtest/gtest.h>

#include "src/board/GoalFactory.h"
#include "src/board/design/LevelDesign.h"
#include "src/boosters/goals/ColorCollectionGoal.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/SessionInfo.h"
#include "tests/boosters/goals/GoalTestSupport.h"

using namespace Match3;
using GoalTest::Info;

namespace {

// A running two-colour session (red and green in play) whose goals come from the goal factory.
class GoalSessionTest : public ::testing::Test, public GoalTest::GoalFixture {
protected:
    void SetUp() override {
        RuleLoader::load = [] {
            Engine::GameObject* go = Engine::InstantiateTemplate(SessionInfo::RulePath);
            return go ? go->GetComponent<LevelRule>() : nullptr;
        };
        RuleLoader::recycle = [](LevelRule* rule) { Engine::Object::Destroy(rule->gameObject()); };
        LevelDesign design;
        design.colorCount = 2;
        design.movesCount = 10;
        SessionInfo::current = std::make_unique<SessionInfo>(design);
    }
    void TearDown() override {
        SessionInfo::current.reset();
        RuleLoader::load = nullptr;
        RuleLoader::recycle = nullptr;
    }
};

} // namespace

TEST_F(GoalSessionTest, GoalsJoinTheSessionWhichAsksThemWhetherTheLevelIsDone) {
    LevelGoalInfo info =
        Info("ColorCollectionGoal", 21,
             {{"targetColorCount", 1, ItemColor::Unknown}, {"count_0", 2, ItemColor::Green}});
    std::vector<LevelGoalInfo> goals{info};
    std::vector<ILiveContent*> made = GoalFactory::CreateAll(goals, nullptr);
    ASSERT_EQ(made.size(), 1u) << (errors.empty() ? "" : errors.front());
    SessionInfo& session = *SessionInfo::current;
    ASSERT_EQ(session.goals.size(), 1u);
    EXPECT_EQ(session.GetGoal(21), session.goals[0]);
    EXPECT_FALSE(session.IsCompleteTarget());
    Destroy(Chip(ItemColor::Green));
    Destroy(Chip(ItemColor::Green));
    EXPECT_TRUE(session.IsCompleteTarget());
}

// The design and the session must agree on the colours: a goal colour the level does not play is a
// design error, so no goal is made and the reason is logged.
TEST_F(GoalSessionTest, AGoalColourOutsideTheLevelsColoursMakesNoGoal) {
    LevelGoalInfo info =
        Info("ColorCollectionGoal", 21,
             {{"targetColorCount", 1, ItemColor::Unknown}, {"count_0", 3, ItemColor::Purple}});
    EXPECT_EQ(GoalFactory::Create(info, nullptr), nullptr);
    EXPECT_TRUE(Logged("colour mask does not map"));
    EXPECT_TRUE(SessionInfo::current->goals.empty());
}

// The same fault found when the session is made: the level is refused, naming the goal and colour.
TEST_F(GoalSessionTest, ADesignWhoseColourGoalAsksForAColourNotInPlayMakesNoSession) {
    LevelDesign design;
    design.colorCount = 2;
    design.movesCount = 10;
    design.goals.push_back(Info("ColorCollectionGoal", 21,
                                {{"targetColorCount", 2, ItemColor::Unknown},
                                 {"count_0", 3, ItemColor::Red},
                                 {"count_1", 3, ItemColor::Purple}}));
    try {
        SessionInfo refused(design);
        ADD_FAILURE() << "a session was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(
            e.what(),
            "goal 'ColorCollectionGoal': count_1 names Purple, which the level's colour mask does not map");
    }
    design.goals[0]["count_1"].ItemColor = ItemColor::Green;
    EXPECT_NO_THROW(SessionInfo{design});
}

// The session asks its goals in order, stops at the first one not reached, and once all were reached
// keeps the answer without asking again.
TEST_F(GoalSessionTest, TheTargetIsAskedInGoalOrderUpToTheFirstOpenGoalAndThenLatched) {
    std::vector<LevelGoalInfo> goals{Info("BoxGoal", 5, {{"count", 1, ItemColor::Unknown}}),
                                     Info("IngredientChipGoal", 28, {{"count", 1, ItemColor::Unknown}})};
    ASSERT_EQ(GoalFactory::CreateAll(goals, nullptr).size(), 2u);
    SessionInfo& session = *SessionInfo::current;
    std::vector<int> asked;
    const auto installed = SessionInfo::GoalIsComplete;
    SessionInfo::GoalIsComplete = [&](ILevelGoal* goal) {
        asked.push_back(goal->goalInfo.goalId);
        return installed(goal);
    };
    struct Step {
        const char* name;
        int destroyed; // element of the piece leaving the board first (0: none)
        bool ingredient;
        bool complete;
        std::vector<int> asked;
    };
    const Step steps[] = {
        {"nothing collected", 0, false, false, {5}},
        {"an ingredient only", 28, true, false, {5}},
        {"the box too", 5, false, true, {5, 28}},
        {"latched", 0, false, true, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        asked.clear();
        if (s.destroyed) {
            SimpleChip* piece = Chip(ItemColor::Red);
            piece->elementId = s.destroyed;
            if (s.ingredient)
                Project::onSlotContentDestroyed.Invoke(piece);
            else
                Destroy(piece);
        }
        EXPECT_EQ(session.IsCompleteTarget(), s.complete);
        EXPECT_EQ(asked, s.asked);
    }
    SessionInfo::GoalIsComplete = installed;
}
