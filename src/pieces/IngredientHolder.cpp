/*
 * Tells whether a slot is an ingredient exit, either from the content names in its design record
 * or from the modifiers on the live slot.
 */
#include "src/pieces/IngredientHolder.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/board/Slot.h"
#include "src/board/design/SlotSettings.h"

namespace Match3 {

bool IngredientHolder::IsTagVisible(const SlotSettings& slot) {
    for (const SlotContent& c : slot.content)
        if (c.name == "IngredientHolder") return true;
    return false;
}

// A null slot gives false, so callers need no test of their own.
bool IngredientHolder::On(const Slot* slot) {
    return slot && slot->CheckModifier([](ISlotModifier* m) { return dynamic_cast<IngredientHolder*>(m) != nullptr; });
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::IngredientHolder)
