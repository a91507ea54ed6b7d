#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITestRig.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// A 300 x 300 vertical list at the screen centre whose content is 300 x 1200, pivot at its top.
struct ListRig : UIRig {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    GameObject* button = nullptr;
    int clicks = 0;

    explicit ListRig(ScrollRect::MovementType type = ScrollRect::MovementType::Elastic) {
        GameObject* view = Box("view", {0, 0}, {300, 300});
        view->AddComponent<RectMask2D>();
        GameObject* c = Rect("content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200}, false);
        content = RT(c);
        button = Rect("item", c, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
        button->AddComponent<Button>()->OnClick().AddListener([this] { ++clicks; });
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(type);
        runtime.StepFrames(1);
    }
    float Y() const { return content->AnchoredPosition().y; }
};

const Vector2 kMid{640, 360};

TEST(ScrollRect, DraggingTheListScrollsItAndCancelsTheItemClick) {
    ListRig rig;
    rig.Tap(kMid + Vector2{0, 120});
    EXPECT_EQ(rig.clicks, 1);
    rig.Drag(kMid + Vector2{0, 120}, kMid + Vector2{0, 220}, 4);
    EXPECT_EQ(rig.clicks, 1);
    EXPECT_NEAR(rig.Y(), 100, 25); // the pointer moved the content (plus a little inertia after release)
}

TEST(ScrollRect, InertiaSlowsTheFlickDownAndComesToRest) {
    ListRig rig;
    rig.Drag(kMid, kMid + Vector2{0, 160}, 4); // 40 pixels a frame: a flick upwards
    const float released = rig.Y();
    ASSERT_GT(rig.scroll->Velocity().y, 100);
    float lastSpeed = rig.scroll->Velocity().y, lastY = released;
    int frames = 0;
    while (rig.scroll->Velocity().y != 0 && frames < 600) {
        rig.runtime.StepFrames(1);
        ++frames;
        EXPECT_LE(rig.scroll->Velocity().y, lastSpeed);
        EXPECT_GE(rig.Y(), lastY);
        lastSpeed = rig.scroll->Velocity().y;
        lastY = rig.Y();
    }
    EXPECT_LT(frames, 600);
    EXPECT_GT(rig.Y(), released + 10); // it coasted on after the release
    rig.runtime.StepFrames(30);
    EXPECT_FLOAT_EQ(rig.Y(), lastY); // and stays put once at rest
    EXPECT_LE(rig.Y(), 900.5f);      // within the content
}

TEST(ScrollRect, ElasticContentPulledPastItsEdgeSpringsBack) {
    ListRig rig;
    // Pull the top of the list 150 pixels down: the content follows less than the pointer.
    rig.Drag(kMid, kMid + Vector2{0, -150}, 5, false);
    const float stretched = rig.Y();
    EXPECT_LT(stretched, -10);
    EXPECT_GT(stretched, -150);
    Input::SimulateMouseUp(kMid + Vector2{0, -150});
    rig.runtime.StepFrames(1);
    for (int i = 0; i < 120; ++i) {
        rig.runtime.StepFrames(1);
        EXPECT_LE(rig.Y(), 0.001f); // never overshoots past the edge into the list
    }
    EXPECT_NEAR(rig.Y(), 0, 0.5f);
    EXPECT_EQ(rig.scroll->Velocity(), (Vector2{0, 0}));
    EXPECT_NEAR(rig.scroll->VerticalNormalizedPosition(), 1.0f, 0.01f);
}

TEST(ScrollRect, ClampedContentStopsAtItsEdgesAndNormalisedPositionsMapToThem) {
    ListRig rig(ScrollRect::MovementType::Clamped);
    rig.Drag(kMid, kMid + Vector2{0, -150}, 5);
    EXPECT_FLOAT_EQ(rig.Y(), 0);
    rig.scroll->SetVerticalNormalizedPosition(0); // bottom of the list
    EXPECT_NEAR(rig.Y(), 900, 0.01f);
    rig.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(rig.Y(), 450, 0.01f);
    Input::SimulateMouseMove({10, 10});
    Input::SimulateScroll({0, -3}); // the wheel outside the list does nothing to it
    rig.runtime.StepFrames(1);
    Input::SimulateMouseMove(kMid);
    Input::SimulateScroll({0, -30});
    rig.runtime.StepFrames(1);
    EXPECT_NEAR(rig.Y(), 480, 0.01f);
}

} // namespace
