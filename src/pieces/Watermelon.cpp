/*
 * Limits neighbour hits with a flag: OnContentDestroyed sets it after a match beside the gourd,
 * and WatermelonReaction clears it on the gourds for the next move. Layer changes update the
 * drawing, effect and sound.
 */
#include "src/pieces/Watermelon.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/board/Slot.h"
#include "src/board/design/SlotContent.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void Watermelon::Reset() {
    OncePerMoveChip::Reset();
    alreadySubOneLayer = false;
}

void Watermelon::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    m_layer = PieceInput::Layer(this, s, PieceInput::IntParameter(info, "layer", 1), Drawings());
    ShowLayer(m_layer);
}

void Watermelon::OnChangeLayer(int newLayer) {
    ShowLayer(newLayer);
    // Going from 3 to 2 shows the effect ending in 2; going from 4 to 3 shows none, only the new
    // drawing and the layer sound.
    if (newLayer >= 0 && newLayer <= 2) PieceFx::Show(kLayerEffect + std::to_string(newLayer), kEffectSeconds, slot.Get());
    PieceFx::PlaySound(newLayer <= 0 ? kBreakSound : kLayerSound);
}

void Watermelon::OnContentDestroyed(ISlotContent* content) {
    if (alreadySubOneLayer || !MatchedBeside(content)) return;
    if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
    alreadySubOneLayer = true;
}

Engine::Routine WatermelonReaction::React() {
    for (Watermelon* w : ILiveContent::GetAll<Watermelon>()) w->alreadySubOneLayer = false;
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Watermelon)
