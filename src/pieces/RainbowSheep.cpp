/*
 * Runs a block that loses layers only to boosters and bomb explosions. Hit filters by reason and
 * source, records the source in privBombs and hands the hit to IBlock. OnChangeLayer swaps the
 * drawing and plays sound and effect, and Destroying reuses it with layer 0. RainbowSheepReaction
 * empties privBombs, after which the same source can hit again.
 */
#include "src/pieces/RainbowSheep.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Slot.h"
#include "src/board/field/SlotGeometry.h"
#include "src/pieces/BigBlock.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void RainbowSheep::DescribeFields(Engine::FieldSet<RainbowSheep>& f) {
    f.Field("layerObjects", &RainbowSheep::layerObjects);
}

void RainbowSheep::Reset() {
    IBlock::Reset();
    privBombs.clear();
}

bool RainbowSheep::HasHit(const ILiveContent* from) const {
    return std::any_of(privBombs.begin(), privBombs.end(), [from](const Source& s) {
        // Both parts must match: the same object with another life id counts as a source that
        // hasn't hit yet.
        return s.content.Get() == from && s.life == from->lifeId();
    });
}

int RainbowSheep::Hit(HitReason reason, ILiveContent* from, bool /*ancestor*/) {
    if (reason != HitReason::Booster && reason != HitReason::BombExplosion) return 0;
    if (!from || HasHit(from)) return 0;
    // Recorded before the base hit, so a repeat from this source returns 0 even if it is raised
    // during that hit.
    privBombs.push_back({Engine::Handle<ILiveContent>(from), from->lifeId()});
    return IBlock::Hit(reason, nullptr, false);
}

void RainbowSheep::ShowLayer(int layer) {
    // Layers count from 1 and drawings from 0: layer 3 shows drawing 2, and layer 0 matches no
    // drawing.
    BigBlock::ShowEach(layerObjects, [layer](int i) { return layer == i + 1; });
}

void RainbowSheep::OnChangeLayer(int layer) {
    ShowLayer(layer);
    const bool last = layer <= 0;
    PieceFx::PlaySound(last ? kBreakSound : kLayerSound);
    Slot* own = slot.Get();
    if (Engine::GameObject* fx = PieceFx::Show(last ? kBreakEffect : kLayerEffect, kEffectSeconds, own)) {
        // At the dragon's centre, the middle of its four cells.
        const float half = CurrentSlotOffset() * 0.5f;
        // Half an offset right and half down from the slot: an offset of 1 gives (0.5, -0.5, 0).
        fx->transform()->SetLocalPosition({half, -half, 0});
    }
}

Engine::Routine RainbowSheep::Destroying() {
    OnChangeLayer(0);
    co_return;
}

void RainbowSheep::Place(Slot* s) {
    // Reset leaves the layer count alone, so a reused block gets its full three layers back here,
    // before ShowLayer reads them.
    m_layer = kLayers;
    BigBlock::Place(this, s);
    ShowLayer(m_layer);
}

void RainbowSheep::OnSetupByContentInfo(Slot* s, const SlotContent*) {
    if (!BigBlock::FitsTheBoard(this, s)) {
        Kill();
        return;
    }
    Place(s);
}

void RainbowSheep::OnSetup(Slot* s) {
    Place(s);
}

Engine::Routine RainbowSheepReaction::React() {
    // Clearing is harmless if one dragon is found through several slots. A covered dragon isn't
    // visited and keeps its list.
    for (RainbowSheep* sheep : OnTop<RainbowSheep>())
        sheep->privBombs.clear();
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::RainbowSheep)
