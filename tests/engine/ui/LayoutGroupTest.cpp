/*
 * Checks where the horizontal, vertical and grid layout groups place their children and how a
 * content size fitter follows its group. Each test sets up a container, adds children of known
 * size, forces a layout pass and only then compares positions. That order matters because changes
 * to groups and children take effect when the pass runs, not when they are made. Expected values
 * count x rightwards and y downwards from the container's top-left corner.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITestRig.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Lower-left corner and size of a child in its parent's space measured from the parent's top-left
// (x right, y down), the way layouts are described.
struct Placed {
    // In the values PlacedIn returns, x and y locate the child's top-left corner, so a child flush
    // with the top of its parent has y 0.
    float x, y, w, h;
};

// Adds the child's corner to its local position to get the corner in the parent's space, then
// measures from the parent's left and top edges. With a parent whose XMin is -250 and YMax is 50,
// a corner at (-90, 20) becomes x 160 and y 30. The child's rotation and scale are not applied, so
// it suits children that have neither.
Placed PlacedIn(GameObject* parent, GameObject* child) {
    Engine::Rect pr = UIRig::RT(parent)->GetRect();
    Vector3 c[4];
    UIRig::RT(child)->GetLocalCorners(c);
    Vector3 tl = UIRig::RT(child)->LocalPosition() + c[1];
    Engine::Rect r = UIRig::RT(child)->GetRect();
    return {tl.x - pr.XMin(), pr.YMax() - tl.y, r.width, r.height};
}

void ExpectPlaced(GameObject* parent, GameObject* child, Placed want) {
    Placed got = PlacedIn(parent, child);
    EXPECT_NEAR(got.x, want.x, 0.01f) << child->Name();
    EXPECT_NEAR(got.y, want.y, 0.01f) << child->Name();
    EXPECT_NEAR(got.w, want.w, 0.01f) << child->Name();
    EXPECT_NEAR(got.h, want.h, 0.01f) << child->Name();
}

// Makes a child whose rectangle and preferred size agree at first. The layout groups work from the
// preferred size, so a test that wants another size later changes the LayoutElement.
GameObject* Sized(UIRig& rig, GameObject* parent, const char* name, float w, float h) {
    GameObject* go = rig.Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {w, h}, false);
    auto* le = go->AddComponent<LayoutElement>();
    le->SetPreferredWidth(w);
    le->SetPreferredHeight(h);
    return go;
}

TEST(LayoutGroup, HorizontalRowWithPaddingSpacingAndAlignment) {
    UIRig rig;
    GameObject* row = rig.Box("row", {0, 0}, {500, 100}, nullptr, false);
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, which leaves 480 x 90 of the 500 x 100 row for the
    // children.
    h->SetPadding({10, 10, 5, 5});
    h->SetSpacing(20);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    h->SetChildAlignment(TextAnchor::MiddleCenter);
    GameObject* a = Sized(rig, row, "a", 100, 40);
    GameObject* b = Sized(rig, row, "b", 60, 80);
    Canvas::ForceUpdateCanvases();
    // 100 + 20 + 60 = 180 wide, centred in 480 of inner width: starts at 10 + 150.
    ExpectPlaced(row, a, {160, 30, 100, 40});
    // The second child starts at 160 + 100 + 20 = 280. Heights are centred one by one in the inner
    // 90: 5 + (90 - 80) / 2 = 10 here and 5 + (90 - 40) / 2 = 30 for the first.
    ExpectPlaced(row, b, {280, 10, 60, 80});
}

TEST(LayoutGroup, ForceExpandSharesSpareSpaceAndReverseOrderFlips) {
    UIRig rig;
    GameObject* row = rig.Box("row", {0, 0}, {400, 50}, nullptr, false);
    // Expansion is left at its default, which shares out the spare width; the other row test has
    // to switch it off.
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(10);
    GameObject* a = Sized(rig, row, "a", 100, 50);
    GameObject* b = Sized(rig, row, "b", 50, 50);
    Canvas::ForceUpdateCanvases();
    // 400 - 10 - 150 = 240 spare, 120 each.
    ExpectPlaced(row, a, {0, 0, 220, 50});
    // The first child ends at 220 and the gap takes 10, so this one starts at 230 and its 50 + 120
    // reaches the right edge at 400.
    ExpectPlaced(row, b, {230, 0, 170, 50});
    h->SetReverseArrangement(true);
    Canvas::ForceUpdateCanvases();
    // Reversing swaps the order along the row but keeps the widths, so the second child now comes
    // first and the other starts at 170 + 10.
    ExpectPlaced(row, b, {0, 0, 170, 50});
    ExpectPlaced(row, a, {180, 0, 220, 50});
}

TEST(LayoutGroup, VerticalColumnSkipsInactiveAndIgnoredChildrenAndRelaysOnChange) {
    UIRig rig;
    GameObject* col = rig.Rect("col", nullptr, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 600}, false);
    auto* v = col->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(5);
    v->SetChildForceExpandHeight(false);
    GameObject* a = Sized(rig, col, "a", 200, 30);
    GameObject* hidden = Sized(rig, col, "hidden", 200, 30);
    GameObject* ignored = Sized(rig, col, "ignored", 200, 30);
    // This child stays active but must take neither a slot nor a gap; b would sit lower in every
    // check below if it did.
    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    GameObject* b = Sized(rig, col, "b", 200, 40);
    hidden->SetActive(false);
    Canvas::ForceUpdateCanvases();
    ExpectPlaced(col, a, {0, 0, 200, 30});
    ExpectPlaced(col, b, {0, 35, 200, 40});
    // Showing the hidden child queues the column again.
    hidden->SetActive(true);
    Canvas::ForceUpdateCanvases();
    ExpectPlaced(col, hidden, {0, 35, 200, 30});
    ExpectPlaced(col, b, {0, 70, 200, 40});
    // So does a child added later and a changed preferred size.
    GameObject* c = Sized(rig, col, "c", 200, 10);
    a->GetComponent<LayoutElement>()->SetPreferredHeight(50);
    Canvas::ForceUpdateCanvases();
    // The first child now takes 50, the shown one runs from 55 to 85, and b follows at 90. The new
    // child comes after it at 90 + 40 + 5 = 135.
    ExpectPlaced(col, b, {0, 90, 200, 40});
    ExpectPlaced(col, c, {0, 135, 200, 10});
}

TEST(LayoutGroup, GridFillsRowsFromTheStartCornerWithAFixedColumnCount) {
    UIRig rig;
    GameObject* grid = rig.Box("grid", {0, 0}, {400, 400}, nullptr, false);
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({50, 40});
    g->SetSpacing({10, 5});
    g->SetPadding({4, 0, 6, 0});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(3);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(rig.Box("cell" + std::to_string(i), {0, 0}, {1, 1}, grid, false));
    Canvas::ForceUpdateCanvases();
    ExpectPlaced(grid, cells[0], {4, 6, 50, 40});
    ExpectPlaced(grid, cells[2], {124, 6, 50, 40});
    // Index 3 opens the second row, as three columns fill the first. Columns step by 50 + 10 and
    // rows by 40 + 5, hence y 6 + 45 = 51.
    ExpectPlaced(grid, cells[3], {4, 51, 50, 40});
    g->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    Canvas::ForceUpdateCanvases();
    // The block of three columns stays where it was and only the filling order is mirrored: the
    // first cell takes the third column at 4 + 2 * 60 = 124, not the container's right edge.
    ExpectPlaced(grid, cells[0], {124, 6, 50, 40});
    ExpectPlaced(grid, cells[4], {64, 51, 50, 40});
}

TEST(LayoutGroup, ContentSizeFitterGrowsWithItsGroupAndForcedRebuildAppliesAtOnce) {
    UIRig rig;
    GameObject* content = rig.Rect("content", nullptr, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}, false);
    auto* v = content->AddComponent<VerticalLayoutGroup>();
    v->SetPadding({0, 0, 10, 10});
    v->SetSpacing(4);
    v->SetChildForceExpandHeight(false);
    auto* fit = content->AddComponent<ContentSizeFitter>();
    // The content starts with no height of its own, so the heights checked below come from the
    // fitter reading the group's preferred size.
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i)
        Sized(rig, content, "item", 100, 50);
    LayoutRebuilder::ForceRebuildLayoutImmediate(UIRig::RT(content));
    // Read with no canvas update in between, so the immediate rebuild alone must have produced the
    // 178.
    EXPECT_FLOAT_EQ(UIRig::RT(content)->GetRect().height, 10 + 50 * 3 + 4 * 2 + 10);
    Sized(rig, content, "item", 100, 50);
    Canvas::ForceUpdateCanvases();
    // No rebuild is asked for by hand this time: adding the child has to queue the content, and
    // the canvas update brings it to 232.
    EXPECT_FLOAT_EQ(UIRig::RT(content)->GetRect().height, 10 + 50 * 4 + 4 * 3 + 10);
}

} // namespace
