/*
 * Breaks the drip through its slot: a counted match beside it leads OnContentDestroyed to hit that
 * slot, and Destroying then plays the sound and effect without waiting.
 */
#include "src/pieces/Honey.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void Honey::DescribeFields(Engine::FieldSet<Honey>& f) { f.Field("layerObjects", &Honey::layerObjects); }

void Honey::Initialize() {
    IBlock::Initialize();
    // Removing first avoids a double subscription, and so a double hit, if Initialize is repeated.
    Project::onSlotContentPrepareToDestroy.Remove({this, &Honey::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &Honey::OnContentDestroyed});
}

void Honey::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &Honey::OnContentDestroyed});
    IBlock::OnKill();
}

void Honey::OnContentDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying()) return;
    Slot* own = slot.Get();
    // While a cage is on the slot, matches beside it are ignored.
    if (!own || own->cage()) return;
    if (!Neighbours::Counts(Neighbours::Describe(content), own->position, NeighbourRule{})) return;
    own->HitAndScore(HitReason::Unknown, nullptr);
}

Engine::Routine Honey::Destroying() {
    PieceFx::PlaySound(kSound);
    PieceFx::Show(kBreakEffect, 1.25f, slot.Get());
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Honey)
