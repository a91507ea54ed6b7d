#pragma once
#include <functional>

#include "src/board/Abilities.h"
#include "src/board/ISlotModifier.h"

namespace Match3 {

// The exit of the ingredients: an ingredient that comes to rest on a slot carrying it is collected.
class IngredientHolder : public ISlotModifier, public IGoalExclusive {
public:
    // Whether a goal is an ingredients goal. The goals sit above the pieces, so they answer it
    // (installed with the goal kinds); until then no goal is.
    static inline std::function<bool(ILevelGoal*)> isIngredientsGoal = [](ILevelGoal*) { return false; };

    bool IsCompatibleWithGoal(ILevelGoal* goal) override { return goal && isIngredientsGoal(goal); }
    // For level tools: the slot's record names an exit.
    static bool IsTagVisible(const SlotSettings& slot);
    // Whether the slot carries an exit.
    static bool On(const Slot* slot);
};

} // namespace Match3
