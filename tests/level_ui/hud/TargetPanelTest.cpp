/*
 * Checks that a target panel fills itself with goal counters whenever it is activated, and that
 * the preview variant ends up empty. The fixture puts a rule loader and a session with two fake
 * goals into static state, and the tests then switch the panel on and off and read its children
 * back as text. The fakes record what they were asked for, so both sides of the exchange can be
 * checked. Session and loader outlive a test unless cleared, hence the teardown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../IdleRule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "src/board/design/LevelDesign.h"
#include "src/level_ui/hud/TargetPanel.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/SessionInfo.h"
#include "tests/level_ui/hud/FakeGoal.h"

namespace {

using Match3::SessionInfo;

using StillRule = LevelUiTest::IdleRule;

// A level with a crate goal of one counter showing 8 and a colour goal of two showing 3.
class TargetPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Match3::RuleLoader::load = [] { return Engine::GameObject::Create("rule")->AddComponent<StillRule>(); };
        Match3::LevelDesign design;
        design.SetWidth(1);
        design.SetHeight(1);
        // The session must exist before its goals can be assigned below, and it is built from a
        // minimal one by one design.
        SessionInfo::current = std::make_unique<SessionInfo>(design);
        crates = HudTest::MakeGoal("crates", 1, 8);
        colours = HudTest::MakeGoal("colours", 2, 3);
        SessionInfo::current->goals = {crates, colours};
    }
    void TearDown() override {
        SessionInfo::current.reset();
        Match3::RuleLoader::load = nullptr;
    }
    std::vector<std::string> Shown(Engine::GameObject* panel) const {
        std::vector<std::string> names;
        for (int i = 0; i < panel->transform()->ChildCount(); ++i) {
            Engine::Transform* child = panel->transform()->GetChild(i);
            // A destroyed child can still be attached until a frame has run, so pending ones are
            // skipped; a live one reads like "colours/1=3".
            if (!child->gameObject()->IsDestroyPending())
                names.push_back(child->gameObject()->Name() + "=" + HudTest::CounterText(child));
        }
        return names;
    }

    Engine::Runtime rt;
    HudTest::FakeGoal* crates = nullptr;
    HudTest::FakeGoal* colours = nullptr;
};

TEST_F(TargetPanelTest, EachShowingTakesFreshLiveCountersInGoalOrder) {
    Engine::GameObject* panel = Engine::GameObject::Create("panel");
    // Inactive while the component is added, so that the activation below is its first showing.
    panel->SetActive(false);
    panel->AddComponent<TargetPanel>();
    panel->SetActive(true);
    const std::vector<std::string> want = {"crates/0=8", "colours/0=3", "colours/1=3"};
    EXPECT_EQ(Shown(panel), want);
    // A single entry means the goal was asked once for this showing, with false.
    EXPECT_EQ(crates->askedForTarget, (std::vector<bool>{false}));
    EXPECT_EQ(crates->counters.size(), 1u);
    EXPECT_EQ(colours->counters.size(), 2u);

    panel->SetActive(false);
    // Changed while the panel is hidden, so a 1 can only come from the second showing.
    colours->value = 1;
    panel->SetActive(true);
    // Lets the pending destruction finish; the count of 3 then proves the first showing's counters
    // are gone.
    rt.StepFrames(1);
    EXPECT_EQ(panel->transform()->ChildCount(), 3);
    EXPECT_EQ(Shown(panel), (std::vector<std::string>{"crates/0=8", "colours/0=1", "colours/1=1"}));
}

TEST_F(TargetPanelTest, APreviewShowsNothingAndDropsWhatItHeld) {
    Engine::GameObject* panel = Engine::GameObject::Create("preview");
    // Gives the preview a child to drop, so the final count of 0 is not true from the outset.
    Engine::GameObject::Create("left over", panel);
    panel->SetActive(false);
    panel->AddComponent<TargetPanelPreview>();
    panel->SetActive(true);
    rt.StepFrames(1);
    EXPECT_EQ(panel->transform()->ChildCount(), 0);
    EXPECT_TRUE(crates->askedForTarget.empty());
}

} // namespace
