/*
 * Pins down which points the overlay takes for itself and which fall through its holes. Holes come
 * as cells, a rectangle, an ellipse and a circle, and a point inside one of them passes. Both
 * tests set the holes on a component and query TakesLocalPoint directly, without real input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "src/tutorial/HoleCanvasGroup.h"

namespace {

// A hole left as {} has zero size and counts as absent. For `rect` and `ellipse` the first two
// numbers are the centre, not a corner; `circle` holds its centre in x and y and its radius in z.
struct HoleCase {
    std::string name;
    std::vector<Engine::Vector2> cells;
    Engine::Rect rect, ellipse;
    Engine::Vector3 circle;
    Engine::Vector2 point;
    bool taken;
};

// Where the overlay takes a tap and where the tap passes through to what lies below.
TEST(HoleCanvasGroup, TakesEveryTapOutsideItsHolesAndPassesTheEdges) {
    const float cell = 80;
    // With cells of 80, the hole at (100, 50) spans x 60 to 140 and y 10 to 90, edges included.
    // The point (45.5, 45.5) is about 50.2 from the circle's centre, just over its radius of 50.
    // The point (49, 29) lies outside the true ellipse yet passes, since only the bounding
    // rectangle counts.
    const std::vector<HoleCase> cases = {
        {"no holes, centre", {}, {}, {}, {}, {0, 0}, true},
        {"no holes, far away", {}, {}, {}, {}, {-640, 360}, true},
        {"cell centre", {{100, 50}}, {}, {}, {}, {100, 50}, false},
        {"cell edge at half a cell", {{100, 50}}, {}, {}, {}, {140, 50}, false},
        {"cell corner", {{100, 50}}, {}, {}, {}, {60, 10}, false},
        {"just beyond the cell edge", {{100, 50}}, {}, {}, {}, {140.5f, 50}, true},
        {"second of two cells", {{0, 0}, {80, 0}}, {}, {}, {}, {110, -30}, false},
        {"circle edge", {}, {}, {}, {10, 10, 50}, {60, 10}, false},
        {"just beyond the circle", {}, {}, {}, {10, 10, 50}, {45.5f, 45.5f}, true},
        {"circle of radius 0 is none", {}, {}, {}, {0, 0, 0}, {0, 0}, true},
        {"rectangle corner", {}, {0, 0, 100, 60}, {}, {}, {50, -30}, false},
        {"beside the rectangle", {}, {0, 0, 100, 60}, {}, {}, {50.5f, 0}, true},
        {"rectangle without height is none", {}, {0, 0, 100, 0}, {}, {}, {0, 0}, true},
        {"ellipse by its bounding rectangle", {}, {}, {0, 0, 100, 60}, {}, {49, 29}, false},
    };
    Engine::Runtime rt;
    auto* holes = Engine::GameObject::Create("Overlay")->AddComponent<HoleCanvasGroup>();
    for (const HoleCase& c : cases) {
        // One component serves all the cases, so holes of the case before must go first.
        holes->ClearAll();
        holes->setCellSize(cell);
        for (const auto& p : c.cells)
            holes->addCell(p);
        holes->setRect(c.rect);
        holes->setEllipse(c.ellipse);
        holes->setCircle(c.circle);
        EXPECT_EQ(holes->TakesLocalPoint(c.point), c.taken) << c.name;
    }
}

// Its own clearing drops the cell holes only; the panels close the other holes themselves.
TEST(HoleCanvasGroup, ClearDropsTheCellsOnlyAndClearAllEveryHole) {
    Engine::Runtime rt;
    auto* holes = Engine::GameObject::Create("Overlay")->AddComponent<HoleCanvasGroup>();
    holes->setCellSize(80);
    holes->addCell({0, 0});
    holes->setRect({300, 0, 100, 100});
    holes->setCircle({-300, 0, 50});
    holes->setEllipse({0, 300, 100, 100});
    // Each point asked about is the centre of one hole, so every answer depends on that hole
    // alone.
    holes->Clear();
    EXPECT_TRUE(holes->TakesLocalPoint({0, 0}));
    EXPECT_FALSE(holes->TakesLocalPoint({300, 0}));
    EXPECT_FALSE(holes->TakesLocalPoint({-300, 0}));
    EXPECT_FALSE(holes->TakesLocalPoint({0, 300}));
    holes->ClearAll();
    for (Engine::Vector2 p : {Engine::Vector2{300, 0}, Engine::Vector2{-300, 0}, Engine::Vector2{0, 300}})
        EXPECT_TRUE(holes->TakesLocalPoint(p)) << p.x << "," << p.y;
}

} // namespace
