/*
 * Drives UIAnimationControl on a bare panel and watches the transform of its root child. Each test
 * sets the panel's animation detail, or keeps the defaults, calls PlayAnimation with true to enter
 * or false to exit, then steps frames through Run. Run reports the extremes passed on the way,
 * which the end pose cannot show. The frame counts depend on the default step of StepFrames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UITestSupport.h"
#include "src/ui/BaseUI.h"
#include "src/ui/UIAnimationControl.h"

namespace {

// A panel object built in code with a "root" child, and the animation controller of the scene.
class PanelAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sideways moves start and end at 1.5 screen widths, so the tests need a known width.
        Engine::Screen::SetResolution(1280, 720);
        control = Engine::GameObject::Create("Control")->AddComponent<UIAnimationControl>();
        Engine::GameObject* go = Engine::UI::CreateUIObject("Panel");
        // The child is in place before the panel component is added, because m_root is read
        // straight afterwards.
        Engine::UI::CreateUIObject("root", go);
        panel = go->AddComponent<UIEmptyPanel>();
        root = panel->m_root->transform();
    }
    // Runs `frames` frames and gives the extremes of the root's x scale and x position seen.
    struct Range {
        // The limits start reversed, so the first sampled frame replaces all four. A run of zero
        // frames returns them unchanged.
        float minScale = 1e9f, maxScale = -1e9f, minX = 1e9f, maxX = -1e9f;
    };
    Range Run(int frames) {
        Range r;
        for (int i = 0; i < frames; ++i) {
            rt.StepFrames(1);
            r.minScale = std::min(r.minScale, root->LocalScale().x);
            r.maxScale = std::max(r.maxScale, root->LocalScale().x);
            r.minX = std::min(r.minX, root->LocalPosition().x);
            r.maxX = std::max(r.maxX, root->LocalPosition().x);
        }
        return r;
    }

    Engine::Runtime rt;
    UIAnimationControl* control = nullptr;
    BaseUI* panel = nullptr;
    Engine::Transform* root = nullptr;
};

TEST_F(PanelAnimationTest, TheBuiltInScaleOvershootsOnEnterAndPullsBackOnExit) {
    int done = 0;
    control->PlayAnimation(
        panel, [&] { ++done; }, true);
    // No frame has run yet: PlayAnimation itself puts the root in its starting pose.
    EXPECT_EQ(root->LocalScale().x, 0.0f);
    Range in = Run(25);
    EXPECT_EQ(done, 0);
    EXPECT_GT(in.maxScale, 1.0f); // out-back overshoots
    Run(10);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(root->LocalScale().x, 1.0f);

    control->PlayAnimation(
        panel, [&] { ++done; }, false);
    Range out = Run(35);
    // The counter is shared by both animations, so 2 means that each callback ran exactly once.
    EXPECT_EQ(done, 2);
    EXPECT_GT(out.maxScale, 1.0f); // in-back pulls back first
    EXPECT_FLOAT_EQ(root->LocalScale().x, 0.0f);
}

TEST_F(PanelAnimationTest, CustomMovesComeFromOneSideAndLeaveToTheOther) {
    auto& d = panel->m_AnimationDetail;
    d.m_AnimationType = UIAnimationType::Custom;
    d.m_ShowAnimationStyle = UIAnimationStyle::MOVE_FROM_LEFT;
    d.m_HideAnimationStyle = UIAnimationStyle::MOVE_FROM_RIGHT;
    bool in = false, out = false;
    control->PlayAnimation(
        panel, [&] { in = true; }, true);
    EXPECT_FLOAT_EQ(root->LocalPosition().x, -1.5f * 1280);
    Run(32);
    EXPECT_TRUE(in);
    EXPECT_FLOAT_EQ(root->LocalPosition().x, 0.0f);
    control->PlayAnimation(
        panel, [&] { out = true; }, false);
    Range r = Run(32);
    EXPECT_TRUE(out);
    // On hiding, the style names the side the panel leaves to: MOVE_FROM_RIGHT ends at +1920. The
    // minimum of 0 shows that it never strays to the left.
    EXPECT_FLOAT_EQ(root->LocalPosition().x, 1.5f * 1280);
    EXPECT_GE(r.minX, 0.0f);
}

TEST_F(PanelAnimationTest, StylesWithNothingToAnimateCompleteAtOnce) {
    const struct {
        UIAnimationType type;
        UIBuildInAnimationStyle builtIn;
        UIAnimationStyle style;
    } cases[] = {
        {UIAnimationType::None, UIBuildInAnimationStyle::SCALE, UIAnimationStyle::SCALE},
        {UIAnimationType::Built_In, UIBuildInAnimationStyle::NONE, UIAnimationStyle::SCALE},
        {UIAnimationType::Custom, UIBuildInAnimationStyle::SCALE, UIAnimationStyle::NONE},
    };
    // In each case the other fields still name a scale animation, so the single none value must
    // decide. No frame is stepped, so the callback has to run inside PlayAnimation.
    for (const auto& c : cases) {
        panel->m_AnimationDetail.m_AnimationType = c.type;
        panel->m_AnimationDetail.m_BuildInAnimation = c.builtIn;
        panel->m_AnimationDetail.m_ShowAnimationStyle = c.style;
        bool done = false;
        control->PlayAnimation(
            panel, [&] { done = true; }, true);
        EXPECT_TRUE(done);
        EXPECT_FALSE(control->internal_IsAnimating(panel));
    }
}

TEST_F(PanelAnimationTest, ANewAnimationStopsTheOldOneWithoutItsCallback) {
    int first = 0, second = 0;
    control->PlayAnimation(
        panel, [&] { ++first; }, true);
    // Ten frames leave the entry unfinished. The 40 that follow would be enough for either
    // animation to end, so a first callback that was merely late would show up.
    Run(10);
    control->PlayAnimation(
        panel, [&] { ++second; }, false);
    Run(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PanelAnimationTest, CustomScaleUsesTheCurveWhenOneIsSet) {
    auto& d = panel->m_AnimationDetail;
    d.m_AnimationType = UIAnimationType::Custom;
    d.m_ShowAnimationStyle = UIAnimationStyle::SCALE;
    d.m_EnterTime = 1.0f;
    d.m_EaseType = EaseType::Curve;
    // A step: nothing happens until the very end.
    d.m_EnterCurve = Engine::AnimationCurve({{0, 0, 0, 0}, {0.9f, 0, 0, 0}, {1, 1, 0, 0}});
    control->PlayAnimation(panel, nullptr, true);
    // The curve is still flat at 0 here, as its value rises only after 0.9 of the time. The next
    // 35 frames carry it past the end, where it must land on exactly 1.
    Run(30);
    EXPECT_NEAR(root->LocalScale().x, 0.0f, 1e-3);
    Run(35);
    EXPECT_FLOAT_EQ(root->LocalScale().x, 1.0f);
}

} // namespace
