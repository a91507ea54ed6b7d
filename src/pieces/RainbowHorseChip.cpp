/*
 * Starts a clip, a sound and a row effect when the chip is destroyed and finishes without waiting
 * for any of them.
 */
#include "src/pieces/RainbowHorseChip.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void RainbowHorseChip::Initialize() {
    IChip::Initialize();
    // Cleared first, so a chip without that child ends with null, whatever the field held before.
    IconRenderer = nullptr;
    if (Engine::GameObject* icon = gameObject()->FindChild("Icon/RealIcon"))
        IconRenderer = icon->GetComponent<Engine::SpriteRenderer>();
}

Engine::Routine RainbowHorseChip::Destroying() {
    if (ContentAnimator* a = animator.Get()) a->Play("LayerDown");
    PieceFx::PlaySound(kSound);
    PieceFx::ShowRow(kEffectRow, 1.5f, slot.Get());
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::RainbowHorseChip)
