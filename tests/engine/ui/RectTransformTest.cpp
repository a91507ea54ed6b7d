/*
 * Checks how anchors, pivot, position and size delta turn into rectangles, and how those values
 * react to a new window size, parent size or parent. Most tests place objects through a UIRig,
 * change one input and compare screen rectangles or the stored values. Screen rectangles have
 * their origin at the bottom left, and layouts that depend on the canvas are updated before they
 * are read. The last test works on a bare Runtime and swaps an object's plain transform for a
 * RectTransform.
 */
#include <gtest/gtest.h>

#include "engine/ui/UITestRig.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Half a pixel of slack absorbs rounding from the canvas scale; the label tells which table row
// and window failed.
void ExpectRect(const Engine::Rect& got, const Engine::Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.5f) << what;
    EXPECT_NEAR(got.y, want.y, 0.5f) << what;
    EXPECT_NEAR(got.width, want.width, 0.5f) << what;
    EXPECT_NEAR(got.height, want.height, 0.5f) << what;
}

// One rectangle per row, placed in a 1280 x 720 reference canvas; expected screen rectangles are
// given for two windows (the canvas scale follows the log-space blend of width and height).
struct AnchorCase {
    const char* name;
    // The size is the span between the anchors plus sizeDelta, and position moves the pivot from
    // its anchor point. For "stretch with insets" that is 1280 - 40 = 1240 by 720 - 30 = 690
    // around (650, 355), so the lower-left corner lands on (30, 10).
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Engine::Rect at1280x720; // screen pixels, origin bottom-left
};

const AnchorCase kCases[] = {
    {"stretch fills the canvas", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1280, 720}},
    {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, -5}, {-40, -30}, {30, 10, 1240, 690}},
    {"top-left corner, top-left pivot", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 590, 200, 100}},
    {"bottom-right corner, centred pivot",
     {1, 0},
     {1, 0},
     {0.5f, 0.5f},
     {-100, 50},
     {80, 60},
     {1140, 20, 80, 60}},
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200}, {490, 260, 300, 200}},
    {"centre, pivot at the right edge",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {1, 0.5f},
     {0, 0},
     {300, 200},
     {340, 260, 300, 200}},
    {"top edge stretched horizontally", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-100, 80}, {50, 640, 1180, 80}},
};

TEST(RectTransform, AnchorsAndPivotPlaceRectanglesAtTwoWindowSizes) {
    struct Window {
        // Both windows have the reference's 16:9 shape, so width and height ask for the same
        // factor (1920 / 1280 = 1080 / 720 = 1.5) and the blend cannot alter it.
        int w, h;
        float scale; // canvas units to pixels
    } windows[] = {{1280, 720, 1.0f}, {1920, 1080, 1.5f}};
    for (const auto& win : windows) {
        // The rig is rebuilt for each window, so nothing is carried over from the previous size.
        UIRig rig(win.w, win.h);
        for (const auto& c : kCases) {
            GameObject* go =
                rig.Rect(c.name, nullptr, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
            Canvas::ForceUpdateCanvases();
            // One table serves both windows: the canvas keeps its 1280 x 720 units and just the
            // pixels per unit change.
            Engine::Rect want{c.at1280x720.x * win.scale, c.at1280x720.y * win.scale,
                              c.at1280x720.width * win.scale, c.at1280x720.height * win.scale};
            ExpectRect(UIRig::ScreenRect(go), want, std::string(c.name) + " at " + std::to_string(win.w));
        }
    }
}

TEST(RectTransform, StretchedChildrenFollowTheirParentWhenTheWindowChanges) {
    UIRig rig(1280, 720);
    // A wider window keeps the height scale near 1 and gives the canvas more width.
    GameObject* bar = rig.Rect("bar", nullptr, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
    // Stretched with a size delta of -20, so it keeps 10 units to each edge of the bar, whatever
    // the bar's width.
    GameObject* inner = rig.Rect("inner", bar, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    Canvas::ForceUpdateCanvases();
    ExpectRect(UIRig::ScreenRect(inner), {10, 630, 1260, 80}, "before");
    Screen::SetResolution(1600, 720);
    Canvas::ForceUpdateCanvases();
    // The height ratio is 1 and adds nothing to the blend, so the scale is the square root of
    // 1.25, about 1.118. The 20 units of inset then cost about 22.4 pixels of the 1600, and the 80
    // units of height become about 89.4 pixels.
    float s = std::exp2(0.5f * std::log2(1600.0f / 1280.0f)); // match 0.5
    Engine::Rect r = UIRig::ScreenRect(inner);
    EXPECT_NEAR(r.width, 1600 - 20 * s, 0.5f);
    EXPECT_NEAR(r.height, 80 * s, 0.5f);
    EXPECT_NEAR(r.YMax(), 720 - 10 * s, 0.5f);
}

TEST(RectTransform, OffsetsAndEdgeInsetsAgreeWithAnchoredValues) {
    UIRig rig;
    GameObject* parent = rig.Box("parent", {0, 0}, {400, 300});
    GameObject* child = rig.Rect("child", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* rt = UIRig::RT(child);
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // Offsets run from the anchors to the rectangle's corners, so 400 - 10 - 30 = 360 and 300 - 20
    // - 40 = 240. Reading them back must give the same pairs, although they are derived from
    // position and size.
    EXPECT_EQ(rt->GetRect().Size(), (Vector2{360, 240}));
    EXPECT_EQ(rt->OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->OffsetMax(), (Vector2{-30, -40}));

    // Replaces the horizontal stretch by a fixed width of 50 whose right edge sits 15 inside the
    // parent's.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 15, 50);
    Engine::Rect r = UIRig::ScreenRect(child);
    Engine::Rect p = UIRig::ScreenRect(parent);
    EXPECT_NEAR(r.XMax(), p.XMax() - 15, 0.01f);
    EXPECT_NEAR(r.width, 50, 0.01f);
}

TEST(RectTransform, SettingLocalPositionMovesTheAnchoredPosition) {
    UIRig rig;
    GameObject* parent = rig.Box("parent", {0, 0}, {400, 300});
    GameObject* child = rig.Rect("child", parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {20, 20});
    RectTransform* rt = UIRig::RT(child);
    // Anchored at the parent's lower-left corner (-200, -150 in its space).
    EXPECT_EQ(rt->LocalPosition(), (Vector3{-150, -100, 0}));
    rt->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{200, 150}));
    // Shrinking the parent moves its lower-left corner to (-100, -50). The anchored position (200,
    // 150) is what is kept, so the local position has to change to (100, 100).
    UIRig::RT(parent)->SetSizeDelta({200, 100});
    EXPECT_EQ(rt->LocalPosition(), (Vector3{100, 100, 0}));
}

TEST(RectTransform, ReparentingKeepsAnchoredValuesOrWorldPosition) {
    UIRig rig;
    GameObject* a = rig.Rect("a", nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 300});
    GameObject* b = rig.Rect("b", nullptr, {1, 1}, {1, 1}, {1, 1}, {-100, -100}, {400, 300});
    GameObject* child = rig.Rect("child", a, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50});
    // Taken while the child is still in its first parent, as the reference for the last two
    // checks.
    Vector3 world = child->transform()->Position();
    child->SetParent(b, false);
    EXPECT_EQ(UIRig::RT(child)->AnchoredPosition(), (Vector2{10, 10}));
    EXPECT_NEAR(UIRig::ScreenRect(child).x, UIRig::ScreenRect(b).x + 10, 0.01f);
    // Going back without keeping the world position restores the starting place, because the
    // anchored values were not touched. The next move, with true, can then be compared with the
    // saved position.
    child->SetParent(a, false);
    child->SetParent(b, true);
    EXPECT_NEAR(child->transform()->Position().x, world.x, 0.01f);
    EXPECT_NEAR(child->transform()->Position().y, world.y, 0.01f);
}

TEST(RectTransform, SwappingTheTransformOfAnActiveObjectLeavesNoStaleFrameEntry) {
    // The plain transform was enabled when its object woke; replacing it must take it out of the runtime.
    Runtime rt;
    GameObject* go = GameObject::Create("late ui");
    // Switching off and on again makes sure the plain transform has been through enabling before
    // it is replaced.
    go->SetActive(false);
    go->SetActive(true);
    RectTransform::Ensure(go);
    // Running frames is the real check: an entry left behind for the replaced transform would be
    // visited here.
    rt.StepFrames(3);
    EXPECT_TRUE(dynamic_cast<RectTransform*>(go->transform()));
}

} // namespace
