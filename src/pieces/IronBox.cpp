/*
 * Starts the box's breaking animation, sound and effect together and finishes without waiting for
 * them.
 */
#include "src/pieces/IronBox.h"

#include <exception>

#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

Engine::Routine IronBox::Destroying() {
    try {
        if (ContentAnimator* a = animator.Get()) a->Play("LayerDown");
        PieceFx::PlaySound(kSound);
        PieceFx::Show(kBreakEffect, kEffectSeconds, slot.Get());
    } catch (const std::exception& e) {
        // An exception skips the remaining steps but is logged here, so the routine still ends
        // normally.
        BombFx::LogStepError(e);
    }
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::IronBox)
