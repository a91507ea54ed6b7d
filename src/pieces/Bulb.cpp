#include "src/pieces/Bulb.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/board/Slot.h"
#include "src/board/design/SlotContent.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void Bulb::Reset() {
    OncePerMoveChip::Reset();
    alreadySublayer = false;
}

void Bulb::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    // Without the parameter a lamp has as many layers as drawings.
    m_layer = info && info->HasParameter("layer")
                  ? PieceInput::Layer(this, s, PieceInput::IntParameter(info, "layer", Drawings()), Drawings())
                  : Drawings();
    ShowLayer(m_layer);
}

void Bulb::OnSetup(Slot*) {
    // A generated lamp is whole; only its top drawing shows, as after any layer change.
    m_layer = Drawings();
    ShowLayer(m_layer);
}

void Bulb::OnChangeLayer(int newLayer) {
    if (newLayer == 0) {
        PieceFx::PlaySound(kBreakSound);
        PieceFx::ShowRow(kBreakRow, kBreakSeconds, slot.Get());
    } else if (newLayer == 1) {
        PieceFx::PlaySound(kOpenSound);
    }
    ShowLayer(newLayer);
}

void Bulb::OnContentDestroyed(ISlotContent* content) {
    if (alreadySublayer || !MatchedBeside(content)) return;
    // A caged lamp passes the hit to its cage, as every hit on its slot does.
    if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
    alreadySublayer = true;
}

Engine::Routine BulbReaction::React() {
    for (Bulb* bulb : ILiveContent::GetAll<Bulb>()) bulb->alreadySublayer = false;
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Bulb)
