/*
 * Turns the destruction of a chip that counts for the cage's cell into a hit on the cage's own
 * slot. The cage listens from Initialize until OnKill. Destroying starts the animation, sound and
 * effect and ends without waiting for them.
 */
#include "src/pieces/IronCage.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/OverlaySupport.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void IronCage::Initialize() {
    ICage::Initialize();
    Project::onSlotContentPrepareToDestroy.Remove({this, &IronCage::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &IronCage::OnContentDestroyed});
}

void IronCage::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &IronCage::OnContentDestroyed});
    ICage::OnKill();
}

void IronCage::OnContentDestroyed(ISlotContent* content) {
    // Skips the cage's own announcement, and those of others once its destruction is marked or
    // under way, so a breaking cage asks for no more hits.
    if (!content || content == this || destroying() || willbeDestroyed) return;
    Slot* own = slot.Get();
    if (!own) return;
    if (!Neighbours::Counts(Neighbours::Describe(content), own->position, Overlays::kMatchedBeside)) return;
    own->HitAndScore(HitReason::Unknown, nullptr);
}

Engine::Routine IronCage::Destroying() {
    if (ContentAnimator* a = animator.Get()) a->Play("LayerDown");
    PieceFx::PlaySound(kSound);
    PieceFx::ShowRow(kBreakRow, kBreakSeconds, slot.Get());
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::IronCage)
