/*
 * Instantiates four overlays and four collection goals from the content folder and checks each
 * overlay against each goal. All four goals are fetched as the same class, CollectionGoal, so the
 * class alone cannot tell them apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/templates/Instantiate.h"
#include "src/boosters/goals/CollectionGoal.h"
#include "src/pieces/Bubble.h"
#include "src/pieces/Glass.h"
#include "src/pieces/Grass.h"
#include "src/pieces/IceBubble.h"
#include "support/ContentFolderFixture.h"

namespace {

using namespace Match3;

const std::string kFeature = "Match3Submodule/Export/Match/LevelPrefabs/Feature/";
const std::string kGoal = "Match3Submodule/Export/Match/LevelPrefabs/Goal/";

template <class T> T* Made(const std::string& path) {
    Engine::GameObject* go = Engine::InstantiateTemplate(path);
    return go ? go->GetComponent<T>() : nullptr;
}

// Each overlay, as shipped, serves the collection goal of its own template and no other goal.
TEST(OverlayGoal, AnOverlayServesTheGoalThatCollectsItsTemplate) {
    TestSupport::ContentFolderFixture content;
    auto* moss = Made<Grass>(kFeature + "Grass");
    auto* glass = Made<Glass>(kFeature + "Glass");
    auto* bubble = Made<Bubble>(kFeature + "Bubble");
    auto* frost = Made<IceBubble>(kFeature + "IceBubble");
    auto* mossGoal = Made<CollectionGoal>(kGoal + "GrassGoal");
    auto* glassGoal = Made<CollectionGoal>(kGoal + "GlassGoal");
    auto* bubbleGoal = Made<CollectionGoal>(kGoal + "BubbleGoal");
    auto* frostGoal = Made<CollectionGoal>(kGoal + "IceBubbleGoal");
    // All eight pointers are checked together because Made can return null and the loops below
    // dereference the pieces.
    ASSERT_TRUE(moss && glass && bubble && frost && mossGoal && glassGoal && bubbleGoal && frostGoal);
    // Both arrays keep the same order, so equal indices mean a matching pair: of the 16
    // combinations, 4 must be true and 12 false. A new overlay needs the same position in both
    // arrays and higher loop bounds.
    IGoalExclusive* pieces[] = {moss, glass, bubble, frost};
    ILevelGoal* goals[] = {mossGoal, glassGoal, bubbleGoal, frostGoal};
    for (int p = 0; p < 4; ++p)
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(pieces[p]->IsCompatibleWithGoal(goals[g]), p == g) << "piece " << p << ", goal " << g;
    EXPECT_FALSE(glass->IsCompatibleWithGoal(nullptr));
}

} // namespace
