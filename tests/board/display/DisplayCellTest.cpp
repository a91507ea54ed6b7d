/*
 * Builds the cell background as real game objects and reads the result back from the children of
 * the parent. The fixture supplies the templates and counts loads and recycles, and its log shows
 * what was refused. Each test calls Build once on a fresh parent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../field/FieldFixture.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "src/board/BoardLayers.h"
#include "src/board/display/DisplayCell.h"

using Match3::int2;

namespace {

struct Tile {
    std::string name;
    std::string skin;
    Engine::Vector3 position;
    float scale;
    int layer;
    // Stays -1 when the child has no renderer, so a missing renderer cannot pass for order 0.
    int sortingOrder;
};

// Keeps the order of the children, which the tests compare with the order in which tiles are laid
// out. The skin stays empty when a child has no skeleton.
std::vector<Tile> TilesUnder(Engine::GameObject* parent) {
    std::vector<Tile> tiles;
    for (const auto& child : parent->Children()) {
        Tile t{child->Name(),  "", child->transform()->LocalPosition(), child->transform()->LocalScale().x,
               child->Layer(), -1};
        if (auto* anim = child->GetComponent<Engine::SkeletonAnimation>())
            if (anim->GetSkeleton()) t.skin = anim->GetSkeleton()->SkinName();
        if (auto* r = child->GetComponent<Engine::Renderer>()) t.sortingOrder = r->SortingOrder();
        tiles.push_back(t);
    }
    return tiles;
}

class DisplayCellBuild : public ::testing::Test {
protected:
    // Members are constructed in the order they are declared: the fixture has to exist before the
    // object is created, and the object before the component is added to it.
    FieldTest::FieldFixture fixture;
    Engine::GameObject* parent = Engine::GameObject::Create("displayCell");
    Match3::Display::DisplayCell* cell = parent->AddComponent<Match3::Display::DisplayCell>();
};

TEST_F(DisplayCellBuild, SingleSlotGetsAFullTileAndFourCornersOfTheShippedTemplate) {
    cell->Build(1, 1, {{0, 0}}, parent, "CellSpine", 0);
    const auto tiles = TilesUnder(parent);
    ASSERT_EQ(tiles.size(), 5u);
    const std::vector<std::string> names{"cell_0_0", "cell_mask_2", "cell_mask_4", "cell_mask_1",
                                         "cell_mask_8"};
    const std::vector<std::string> skins{"15", "2", "4", "1", "8"};
    // On a 1 × 1 board the slot sits at the origin and its corners half a slot away.
    const float h = 0.77f / 2;
    // Same order as the names, so the corner (0,0) with skin 2 lies at (-0.385, -0.385).
    const std::vector<Engine::Vector3> positions{{0, 0, 0}, {-h, -h, 0}, {-h, h, 0}, {h, -h, 0}, {h, h, 0}};
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].name, names[i]);
        EXPECT_EQ(tiles[i].skin, skins[i]) << names[i];
        EXPECT_NEAR(tiles[i].position.x, positions[i].x, 1e-5f) << names[i];
        EXPECT_NEAR(tiles[i].position.y, positions[i].y, 1e-5f) << names[i];
        EXPECT_FLOAT_EQ(tiles[i].scale, i == 0 ? 0.66f : 0.65f) << names[i];
        EXPECT_EQ(tiles[i].layer, Match3::BoardLayers::kSlot) << names[i];
    }
    // A single load and a single recycle serve all five tiles.
    EXPECT_EQ(fixture.loads, 1);
    EXPECT_EQ(fixture.recycled, 1);
    EXPECT_EQ(cell->width, 1);
    EXPECT_TRUE(cell->coors.Has(0, 0));
}

TEST_F(DisplayCellBuild, LightGroupTemplateDrawsAboveTheBoard) {
    cell->Build(3, 3, {{1, 1}}, parent, "CellSpine_lightGroup", 1);
    const auto tiles = TilesUnder(parent);
    // Without this stop an empty list would let the loop below pass without checking a tile.
    ASSERT_FALSE(tiles.empty());
    for (const auto& t : tiles)
        EXPECT_EQ(t.sortingOrder, 1) << t.name;
    EXPECT_EQ(tiles[0].name, "cell_1_1");
}

TEST_F(DisplayCellBuild, MissingTemplateOrCellsOffTheBoardAreErrorsNotCrashes) {
    // Two errors in one call: the template is missing and (9, 9) lies off the 2x2 board. Both must
    // be logged, so neither report may cut the other short, and even the valid cell (0, 0) leaves
    // no child behind.
    cell->Build(2, 2, {{0, 0}, {9, 9}}, parent, "NoSuchCell", 0);
    EXPECT_TRUE(parent->Children().empty());
    EXPECT_TRUE(fixture.Logged("no cell template"));
    EXPECT_TRUE(fixture.Logged("(9, 9)"));
}

} // namespace
