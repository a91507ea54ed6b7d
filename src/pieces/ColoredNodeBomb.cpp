/*
 * Colours the bomb at setup through BombColour::FromRecord, passing the level record or null when
 * there is none.
 */
#include "src/pieces/ColoredNodeBomb.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/pieces/BombColour.h"
#include "src/pieces/BombPlans.h"

namespace Match3 {

void ColoredNodeBomb::OnSetupByContentInfo(Slot* target, const SlotContent* info) {
    Repaint(this, BombColour::FromRecord(target, info, "ColoredNodeBomb"));
}

void ColoredNodeBomb::OnSetup(Slot* target) {
    // A valid bomb colour set earlier is kept; only a missing one is replaced.
    if (!BombPlans::IsBombColour(targetColor))
        Repaint(this, BombColour::FromRecord(target, nullptr, "ColoredNodeBomb"));
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::ColoredNodeBomb)
