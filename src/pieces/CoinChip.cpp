/*
 * Gives a layered neighbour chip its coin sound and burst effect, and passes layer 0 to
 * OnChangeLayer on destruction.
 */
#include "src/pieces/CoinChip.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

Engine::Routine CoinChip::Destroying() {
    PieceFx::PlaySound(kSound);
    OnChangeLayer(0);
    co_return;
}

void CoinChip::ShowBreakEffect(Slot* s) { PieceFx::Show(kBreakEffect, 2.0f, s); }

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::CoinChip)
