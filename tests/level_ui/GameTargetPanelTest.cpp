/*
 * Checks how a level's goals become the items of the goal panel and how that panel comes to its
 * end. Entries turns a design into a flat list and GenerateGoals fills the container from the same
 * design. The static End flag tells that the panel is through, whether it timed out, was closed at
 * once or played its hiding animation first. Because End is static, the fixture clears it before
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/board/design/LevelDesign.h"
#include "src/level_ui/GameTargetPanel.h"
#include "src/level_ui/hud/GoalItem.h"
#include "src/ui/AnimatorPlus.h"
#include "support/PanelTestSupport.h"

namespace {

// Both lists write into the same named parameters, so a key given in each, such as count_0,
// carries a number and a colour at once.
Match3::LevelGoalInfo Goal(int id, std::vector<std::pair<std::string, float>> ints,
                           std::vector<std::pair<std::string, ItemColor>> colours = {}) {
    Match3::LevelGoalInfo info("Goal", id);
    for (const auto& [name, value] : ints) info[name].Float = value;
    for (const auto& [name, colour] : colours) info[name].ItemColor = colour;
    return info;
}

// Crates 10, then a colour goal of red 5 and blue 7, then pots 3.
Match3::LevelDesign ThreeGoals() {
    Match3::LevelDesign design;
    design.goals.push_back(Goal(5, {{"count", 10}}));
    // One goal with two colour targets: count_0 gives red 5 and count_1 gives blue 7, which is why
    // three goals become four entries.
    design.goals.push_back(Goal(GoalItem::kColorGoalId, {{"targetColorCount", 2}, {"count_0", 5}, {"count_1", 7}},
                                {{"count_0", ItemColor::Red}, {"count_1", ItemColor::Blue}}));
    // With targetColorCount 0 the plain count is read, as it is when the key is left out: one
    // entry of 3 with no colour.
    design.goals.push_back(Goal(5, {{"targetColorCount", 0}, {"count", 3}}));
    return design;
}

TEST(GameTargetPanelEntries, AGoalWithTwoColourTargetsYieldsTwoItems) {
    const auto entries = GameTargetPanel::Entries(ThreeGoals());
    struct Want {
        int goalId;
        ItemColor color;
        int count;
    };
    const std::vector<Want> want = {{5, ItemColor::Unknown, 10},
                                    {GoalItem::kColorGoalId, ItemColor::Red, 5},
                                    {GoalItem::kColorGoalId, ItemColor::Blue, 7},
                                    {5, ItemColor::Unknown, 3}};
    // Has to stop the test on a mismatch, since the loop below indexes entries by the size of
    // want.
    ASSERT_EQ(entries.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        EXPECT_EQ(entries[i].info.goalId, want[i].goalId);
        EXPECT_EQ(entries[i].color, want[i].color);
        EXPECT_EQ(entries[i].count, want[i].count);
    }
}

class GameTargetPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        GameTargetPanel::End = false;
    }
    // Null when the screen did not open or is of another type, so callers assert on it first.
    GameTargetPanel* Open() {
        auto* panel = dynamic_cast<GameTargetPanel*>(ui->ShowUI(GameTargetPanel::Path));
        if (panel) panel->GenerateGoals(ThreeGoals());
        return panel;
    }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
};

TEST_F(GameTargetPanelTest, TheTemplatesValidate) {
    for (const char* path : {GameTargetPanel::Path, GameTargetPanel::ItemPath}) {
        SCOPED_TRACE(path);
        auto t = Engine::Assets::Load<Engine::Template>(path);
        ASSERT_NE(t, nullptr);
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << issue.node << ": " << issue.message;
    }
}

TEST_F(GameTargetPanelTest, ListsTheGoalsAndClosesItselfAfterTwoSeconds) {
    GameTargetPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->TargetContainer);
    EXPECT_EQ(panel->ItemCount(), 4);
    EXPECT_EQ(panel->TargetContainer->ChildCount(), 4);
    // Child 0 is the crates goal, so child 1 is the red half of the colour goal.
    auto* second = panel->TargetContainer->GetChild(1)->GetComponent<GoalItem>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->targetNumberText->GetText(), "5");
    EXPECT_EQ(second->itemColor, ItemColor::Red);

    rt.StepFrames(60); // one second
    EXPECT_FALSE(GameTargetPanel::End);
    EXPECT_NE(ui->GetUI(GameTargetPanel::Path), nullptr);
    // Together with the first second this makes 210 frames or 3.5 s, which leaves room after the
    // two seconds for the panel to close.
    rt.StepFrames(150);
    EXPECT_TRUE(GameTargetPanel::End);
    EXPECT_EQ(ui->GetUI(GameTargetPanel::Path), nullptr);
}

TEST_F(GameTargetPanelTest, APanelClosedEarlyStillSetsEnd) {
    GameTargetPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    rt.StepFrames(5);
    ui->CloseUI(panel, nullptr, true);
    // Checked before another frame runs: an immediate close sets End within the call.
    EXPECT_TRUE(GameTargetPanel::End);
    rt.StepFrames(5);
    EXPECT_EQ(ui->GetUI(GameTargetPanel::Path), nullptr);
}

TEST_F(GameTargetPanelTest, ItLeavesByItsHidingStateAndIsEndedOnceThatHasPlayed) {
    GameTargetPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto* animator = panel->GetComponent<Tavrin::Scripts::Animation::AnimatorPlus>();
    ASSERT_NE(animator, nullptr);
    const float hiding = animator->GetDuration(panel->hideAnimName);
    // With a length of zero there would be no half-way point to look at below.
    ASSERT_GT(hiding, 0.f);
    rt.StepFrames(5);
    ui->CloseUI(panel, nullptr, false);
    EXPECT_TRUE(animator->IsPlaying("GameTargetPanel_disappear"));
    // Still there while the board shrinks away, and ended only when it has.
    rt.StepFrames(static_cast<int>(hiding * 60 / 2));
    EXPECT_FALSE(GameTargetPanel::End);
    EXPECT_NE(ui->GetUI(GameTargetPanel::Path), nullptr);
    // The casts drop part of a frame, hence the 4 extra. A 0.5 s animation would get 15 frames,
    // then 19, against the 30 it needs.
    rt.StepFrames(static_cast<int>(hiding * 60 / 2) + 4);
    EXPECT_TRUE(GameTargetPanel::End);
    EXPECT_EQ(ui->GetUI(GameTargetPanel::Path), nullptr);
}

} // namespace
