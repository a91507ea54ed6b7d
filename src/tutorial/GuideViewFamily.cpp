/*
 * Fills in the steps of the guide: OnCreate records which cells or booster a step is about, and
 * OnBegin draws the step with the helpers inherited from GuideView. The base runs OnCreate at
 * creation and OnBegin at the end of Start, so the drawing code can rely on the lists being
 * filled. Steps that tap one cell mostly go through MaskOnFirstClick, which needs an entry in
 * guideClickPos, while overlay steps fill positions before calling CreateGuideElement. A view with
 * two empty bodies leaves everything to the base class.
 */
#include "src/tutorial/GuideViewFamily.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/templates/ComponentRegistry.h"
#include "src/board/Slot.h"
#include "src/pieces/ColorBalloon.h"

namespace {

// The cells of the block from (x0, y0) to (x1, y1), both included.
std::vector<Match3::int2> Block(int x0, int y0, int x1, int y1) {
    // Cells come column by column: Block(3, 3, 5, 5) gives (3, 3), (3, 4), (3, 5), (4, 3) and so
    // on, nine in all. If an end lies below its start the list is empty.
    std::vector<Match3::int2> cells;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            cells.emplace_back(x, y);
    return cells;
}

// Falls back to a default int2 when the game has not set the seam, so a caller always gets one
// cell and guideClickPos is never left empty.
Match3::int2 ClickedBefore() {
    const auto& seams = GuideView::seams();
    return seams.clickSlotPosition ? seams.clickSlotPosition() : Match3::int2{};
}

// A missing slot and a slot without a chip both answer false, since dynamic_cast turns a null
// pointer into null.
bool HoldsBalloon(Match3::int2 cell) {
    Match3::Slot* slot = Match3::Slot::all.Get(cell);
    return slot && dynamic_cast<Match3::ColorBalloon*>(slot->chip()) != nullptr;
}

} // namespace

LV_REGISTER_COMPONENT(Guide1_0View)
LV_REGISTER_COMPONENT(Guide1_1View)
LV_REGISTER_COMPONENT(Guide2_0View)
LV_REGISTER_COMPONENT(Guide2_1View)
LV_REGISTER_COMPONENT(Guide3_0View)
LV_REGISTER_COMPONENT(Guide3_1View)
LV_REGISTER_COMPONENT(Guide4_0View)
LV_REGISTER_COMPONENT(Guide4_1View)
LV_REGISTER_COMPONENT(Guide5_0View)
LV_REGISTER_COMPONENT(Guide6_0View)
LV_REGISTER_COMPONENT(Guide7_0View)
LV_REGISTER_COMPONENT(Guide8_0View)
LV_REGISTER_COMPONENT(Guide81_0View)
LV_REGISTER_COMPONENT(Guide9_0View)
LV_REGISTER_COMPONENT(Guide9_1View)
LV_REGISTER_COMPONENT(Guide10_0View)
LV_REGISTER_COMPONENT(Guide10_1View)
LV_REGISTER_COMPONENT(Guide11_0View)
LV_REGISTER_COMPONENT(Guide12_0View)
LV_REGISTER_COMPONENT(Guide12_1View)
LV_REGISTER_COMPONENT(Guide13_0View)
LV_REGISTER_COMPONENT(Guide13_1View)
LV_REGISTER_COMPONENT(Guide14_0View)
LV_REGISTER_COMPONENT(Guide141_0View)
LV_REGISTER_COMPONENT(Guide15_0View)
LV_REGISTER_COMPONENT(Guide16_0View)
LV_REGISTER_COMPONENT(Guide17_0View)
LV_REGISTER_COMPONENT(Guide18_0View)
LV_REGISTER_COMPONENT(Guide181_0View)
LV_REGISTER_COMPONENT(Guide19_0View)
LV_REGISTER_COMPONENT(Guide20_0View)
LV_REGISTER_COMPONENT(Guide21_0View)
LV_REGISTER_COMPONENT(Guide22_0View)
LV_REGISTER_COMPONENT(Guide23_0View)
LV_REGISTER_COMPONENT(Guide24_0View)
LV_REGISTER_COMPONENT(Guide25_0View)

void Guide1_0View::OnCreate() {
    guideClickPos = {{3, 3}};
    guideOccupiedPos = {{3, 3}, {3, 4}};
}
void Guide1_0View::OnBegin() {
    // The listed pair (3, 3) and (3, 4) stands upright, so the hole moves up from the tapped cell
    // towards the middle of the pair and is turned by 90 about z.
    MaskOnFirstClick({0, 0.3f, 0}, {0, 0, 90});
}

void Guide1_1View::OnCreate() {}
void Guide1_1View::OnBegin() {}

void Guide2_0View::OnCreate() {
    guideClickPos = {{3, 3}};
    guideOccupiedPos = {{2, 3}, {2, 4}, {3, 3}, {3, 4}, {4, 3}};
}
void Guide2_0View::OnBegin() {
    MaskOnFirstClick({0, 0.33f, 0});
}

void Guide2_1View::OnCreate() {
    // The cell is read once, at creation; a later tap does not move this step's hole.
    guideClickPos = {ClickedBefore()};
}
void Guide2_1View::OnBegin() {
    MaskOnFirstClick({0, -0.03f, 0});
}

void Guide3_0View::OnCreate() {
    guideClickPos = {{3, 3}};
    guideOccupiedPos = {{2, 3}, {3, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 3}};
}
void Guide3_0View::OnBegin() {
    // The seven cells span x 2 to 5 and y 3 to 4. Their middle, (3.5, 3.5), lies right of and
    // above the tapped cell, hence an offset on both axes.
    MaskOnFirstClick({0.38f, 0.3f, 0});
}

void Guide3_1View::OnCreate() {
    guideClickPos = {ClickedBefore()};
}
void Guide3_1View::OnBegin() {
    MaskOnFirstClick({0, -0.03f, 0});
}

void Guide4_0View::OnCreate() {
    guideClickPos = {{4, 3}};
    guideOccupiedPos = Block(3, 3, 5, 5);
}
void Guide4_0View::OnBegin() {
    // The block's centre is (4, 4), one row above the tapped cell (4, 3), so the hole is raised to
    // cover the block instead of centring on the tap.
    MaskOnFirstClick({0, 0.7f, 0});
}

void Guide4_1View::OnCreate() {}
void Guide4_1View::OnBegin() {}

void Guide5_0View::OnCreate() {
    guideClickPos = {{4, 4}};
    guideOccupiedPos = {{3, 4}, {4, 4}};
}
void Guide5_0View::OnBegin() {
    // The partner cell (3, 4) is on the left, so the hole shifts left to sit between the two
    // cells.
    MaskOnFirstClick({-0.385f, -0.035f, 0});
}

void Guide6_0View::OnCreate() {
    positions = Block(1, 1, 6, 7);
}
void Guide6_0View::OnBegin() {
    // The mask takes a position, not a cell: {0, 0, 0} is the origin and not the content of cell
    // (0, 0), which would need CellPosition.
    CreateGuideMask({0, 0, 0});
    CreateGuideElement();
}

void Guide7_0View::OnCreate() {}
void Guide7_0View::OnBegin() {}

void Guide8_0View::OnCreate() {
    positions = {{1, 8}, {3, 8}, {5, 8}};
}
void Guide8_0View::OnBegin() {
    CreateGuideMask({0, 0, 0});
    CreateGuideElement();
}

void Guide81_0View::OnCreate() {
    guideClickPos = {{4, 4}};
    // The ring number is the larger of the two distances from (4, 4). Cell (2, 5) gives max(2, 1)
    // = 2 and is kept, (1, 4) gives 3 and is skipped. Rings 2 and 4 add 16 and 32 cells; the
    // tapped centre is ring 0 and gets no overlay.
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (const int ring = std::max(std::abs(x - 4), std::abs(y - 4)); ring == 2 || ring == 4) positions.emplace_back(x, y);
}
void Guide81_0View::OnBegin() {
    // Hole and hand use the literal cell rather than guideClickPos, so a change of the tapped cell
    // must be made in OnCreate and in both calls here.
    CreateGuideMask(CellPosition({4, 4}));
    CreateGuideElement();
    ShowHand(CellPosition({4, 4}));
}

void Guide9_0View::OnCreate() {
    // Replaces the base default of -1. The step names a booster instead of cells, and so draws no
    // mask over the board.
    guideBoosterId = 200;
}
void Guide9_0View::OnBegin() {}

void Guide9_1View::OnCreate() {
    guideClickPos = {{4, 0}};
}
void Guide9_1View::OnBegin() {
    CreateGuideMask(CellPosition({4, 0}));
    ShowHand(CellPosition({4, 0}));
}

void Guide10_0View::OnCreate() {
    guideBoosterId = 201;
}
void Guide10_0View::OnBegin() {}

void Guide10_1View::OnCreate() {}
void Guide10_1View::OnBegin() {
    // Nothing is shown: the step ends itself as soon as it begins.
    guideEnd();
}

void Guide11_0View::OnCreate() {
    guideClickPos = Block(2, 0, 4, 7);
}
void Guide11_0View::OnBegin() {
    // Rows 0 to 7 have their middle at 3.5, between two cells, so the hole is anchored on (3, 4)
    // and lowered from there.
    CreateGuideMask(CellPosition({3, 4}), {0.395f, -0.5f, 0});
}

void Guide12_0View::OnCreate() {
    guideBoosterId = 202;
}
void Guide12_0View::OnBegin() {}

void Guide12_1View::OnCreate() {}
void Guide12_1View::OnBegin() {}

void Guide13_0View::OnCreate() {
    guideBoosterId = 203;
}
void Guide13_0View::OnBegin() {}

void Guide13_1View::OnCreate() {}
void Guide13_1View::OnBegin() {}

void Guide14_0View::OnCreate() {
    positions = Block(0, 4, 8, 4);
}
void Guide14_0View::OnBegin() {
    CreateGuideMask({0, 0, 0});
    CreateGuideElement();
}

void Guide141_0View::OnCreate() {}
void Guide141_0View::OnBegin() {
    CreateGuideMask({3.11f, 3.03f, 0});
}

void Guide15_0View::OnCreate() {
    positions = Block(4, 0, 4, 8);
}
void Guide15_0View::OnBegin() {
    CreateGuideMask({0, 0, 0});
    CreateGuideElement();
}

void Guide16_0View::OnCreate() {
    positions = Block(2, 2, 6, 6);
}
void Guide16_0View::OnBegin() {
    CreateGuideMask({0, 0, 0});
    // Cells holding a colour balloon get the second sprite, the others the first.
    std::vector<Match3::int2> balloons, others;
    // The board is looked at when the step begins, not at creation, and only once: a chip that
    // changes afterwards keeps the sprite chosen here. Each of the 25 cells lands in exactly one
    // list, so no cell gets both sprites.
    for (const Match3::int2& cell : positions)
        (HoldsBalloon(cell) ? balloons : others).push_back(cell);
    CreateGuideElement(guideSprite, others);
    CreateGuideElement(secondGuideSprite, balloons);
}

void Guide17_0View::OnCreate() {
    for (int i = 0; i < 9; ++i) {
        positions.emplace_back(i, 0);
        positions.emplace_back(i, 8);
        // The two full rows already hold the corners, so the side columns take only i = 1 to 7.
        // That gives 9 + 9 + 7 + 7 = 32 cells with no duplicates.
        if (i > 0 && i < 8) {
            positions.emplace_back(0, i);
            positions.emplace_back(8, i);
        }
    }
}
void Guide17_0View::OnBegin() {
    CreateGuideMask({0, 0, 0});
    CreateGuideElement();
}

void Guide18_0View::OnCreate() {
    for (int i = 0; i < 9; ++i) {
        positions.emplace_back(i, i);
        // Both diagonals meet at (4, 4); skipping i = 4 keeps that cell from being listed twice,
        // leaving 17 cells.
        if (i != 4) positions.emplace_back(i, 8 - i);
    }
}
void Guide18_0View::OnBegin() {
    CreateGuideMask({0, 0, 0});
    CreateGuideElement();
}

void Guide181_0View::OnCreate() {
    positions = Block(3, 3, 5, 5);
}
void Guide181_0View::OnBegin() {
    CreateGuideMask({0, 0, 0});
    CreateGuideElement();
}

void Guide19_0View::OnCreate() {}
void Guide19_0View::OnBegin() {
    CreateGuideMask({0, 0, 0});
    // Offsets are added to a block centred on (4, 4) and pair with the boxes by index: {1, 1} puts
    // the first ring around (5, 5), over x and y 4 to 6.
    const Match3::int2 offsets[4] = {{1, 1}, {0, 4}, {4, 0}, {0, -4}};
    const std::shared_ptr<Engine::Sprite>* boxes[4] = {&box1, &box2, &box3, &box4};
    for (int i = 0; i < 4; ++i) {
        std::vector<Match3::int2> ring;
        for (int x = 3; x <= 5; ++x)
            for (int y = 3; y <= 5; ++y)
                if (x != 4 || y != 4) ring.emplace_back(x + offsets[i].x, y + offsets[i].y);
        // One call per ring, because each has its own sprite; a box left unset falls back to
        // guideSprite.
        CreateGuideElement(*boxes[i] ? *boxes[i] : guideSprite, ring);
    }
}

void Guide20_0View::OnCreate() {}
void Guide20_0View::OnBegin() {}

void Guide21_0View::OnCreate() {}
void Guide21_0View::OnBegin() {
    CreateGuideMask({-1.2f, 1.0f, 0});
    // The mask call brings the shadow and the first hole; this adds a second one, mirrored across
    // x = 0.
    CreateHole({1.2f, 1.0f, 0});
}

void Guide22_0View::OnCreate() {
    positions = Block(0, 0, 8, 1);
}
void Guide22_0View::OnBegin() {
    CreateGuideMask({0, 0, 0});
    CreateGuideElement();
}

void Guide23_0View::OnCreate() {}
void Guide23_0View::OnBegin() {}

void Guide24_0View::OnCreate() {
    guideClickPos = {{4, 4}};
}
void Guide24_0View::OnBegin() {
    CreateGuideMask({-1.5f, -2.0f, 0});
    // This hole is given its own sprite, where the other two-hole views leave that argument null.
    CreateHole(CellPosition({4, 4}), secondGuideSprite);
    ShowHand(CellPosition({4, 4}));
}

void Guide25_0View::OnCreate() {}
void Guide25_0View::OnBegin() {
    CreateGuideMask({0, 2.2f, 0});
    CreateHole({0, -2.2f, 0});
}
