/*
 * Destroying plays the row's sound and drops to layer 0 in one go, never waiting; the visual comes
 * separately through ShowBreakEffect.
 */
#include "src/pieces/BalloonChip.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentSound.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

Engine::Routine BalloonChip::Destroying() {
    if (ContentSound* s = sound.Get()) s->Play(kEffectRow);
    OnChangeLayer(0);
    co_return;
}

void BalloonChip::ShowBreakEffect(Slot* s) { PieceFx::ShowRow(kEffectRow, 2.0f, s); }

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::BalloonChip)
