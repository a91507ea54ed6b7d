/*
 * Checks which goals an ingredient exit accepts, with components added by hand to bare objects, so
 * no template data takes part in the answer.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "src/boosters/goals/CollectionGoal.h"
#include "src/boosters/goals/IngredientsGoal.h"
#include "src/pieces/IngredientHolder.h"

namespace {

using namespace Match3;

// An exit serves the ingredient goals (big ones too) and no other kind, and no goal at all.
TEST(IngredientHolderGoal, ServesTheIngredientGoalsOnly) {
    // Declared first, so the runtime exists before any object is created and outlives all the
    // checks below.
    Engine::Runtime rt;
    auto* exit = Engine::GameObject::Create("IngredientHolder")->AddComponent<IngredientHolder>();
    auto* keys = Engine::GameObject::Create("IngredientChipGoal")->AddComponent<IngredientsGoal>();
    auto* bells = Engine::GameObject::Create("BigIngredientChipGoal")->AddComponent<BigIngredientsGoal>();
    auto* lanterns = Engine::GameObject::Create("BalloonChipGoal")->AddComponent<CollectionGoal>();
    EXPECT_TRUE(exit->IsCompatibleWithGoal(keys));
    EXPECT_TRUE(exit->IsCompatibleWithGoal(bells));
    EXPECT_FALSE(exit->IsCompatibleWithGoal(lanterns));
    // Null is a legal argument here: it must answer false.
    EXPECT_FALSE(exit->IsCompatibleWithGoal(nullptr));
}

} // namespace
