/*
 * Decides when a 2x2 ingredient is hit and whether it is about to leave, by looking for exits
 * under its cells or at the ends of its paths.
 */
#include "src/pieces/BigIngredientChip.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/board/ICage.h"
#include "src/board/Slot.h"
#include "src/pieces/IngredientHolder.h"

namespace Match3 {

int BigIngredientChip::Hit(HitReason reason, ILiveContent* from, bool ancestor) {
    Slot* own = slot.Get();
    if (!own) return 0;
    // Its own cell counts as much as the three it colonises.
    if (IngredientHolder::On(own)) return IngredientChip::Hit(reason, from, true);
    // One exit is enough: the first one found passes the hit on, so several exits still give one
    // hit.
    for (const auto& colony : own->Colonies)
        if (IngredientHolder::On(colony.Get())) return IngredientChip::Hit(reason, from, true);
    return 0;
}

bool BigIngredientChip::willBeCollected() {
    Slot* own = slot.Get();
    if (!own || own->cage()) return false;
    Slot* left = own;
    Slot* right = Slot::HasSlot(own->position.x + 1, own->position.y);
    NextSlot(left);
    if (right) NextSlot(right);
    // Ends in different rows answer no, even with an exit at both.
    return left && right && IngredientHolder::On(left) && IngredientHolder::On(right) &&
           left->position.y == right->position.y;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::BigIngredientChip)
