/*
 * Takes hits for the slot it covers and makes a chip matched on or beside its cell count as one
 * more hit on that slot. The destroy notice leads to OnContentDestroyed, which hits the moss's own
 * slot; layer losses come back through OnChangeLayer, and the final one through Destroying. The
 * subscription lasts from Initialize to OnKill.
 */
#include "src/pieces/Grass.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/OverlaySupport.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void Grass::DescribeFields(Engine::FieldSet<Grass>& f) {
    f.Field("layer", &Grass::m_layer);
    f.Field("layerObjects", &Grass::layerObjects);
}

void Grass::Initialize() {
    ISlotMask::Initialize();
    // Removing before adding keeps a repeated Initialize from subscribing twice, which would take
    // two layers for one match.
    Project::onSlotContentPrepareToDestroy.Remove({this, &Grass::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &Grass::OnContentDestroyed});
}

void Grass::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &Grass::OnContentDestroyed});
    ISlotMask::OnKill();
}

void Grass::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    // The upper limit is the number of drawings, so layerObjects must be filled before this runs.
    m_layer = PieceInput::Layer(this, s, PieceInput::IntParameter(info, "layer", 1), GetLayerCount());
    Overlays::ShowOnly(layerObjects, m_layer - 1);
}

void Grass::OnSetup(Slot*) {
    // Planted during play: a single layer, whatever the template or a pooled piece last had.
    m_layer = 1;
    Overlays::ShowOnly(layerObjects, 0);
}

void Grass::OnChangeLayer(int newLayer) {
    Overlays::ShowBelow(layerObjects, newLayer);
    PieceFx::PlaySound(newLayer > 0 ? kLayerSound : kLastSound);
    PieceFx::Show(newLayer > 0 ? kLayerEffect : kLastEffect, kEffectSeconds, slot.Get());
}

Engine::Routine Grass::Destroying() {
    // The last layer ends through the same path: 0 picks the last sound and effect.
    OnChangeLayer(0);
    co_return;
}

bool Grass::IsCompatibleWithGoal(ILevelGoal* goal) { return goal && Overlays::isCollectionGoalOf(goal, this); }

void Grass::sortingLayer(int row) {
    if (!gameObject()) return;
    const auto sprites = gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true);
    // In row 3 the third sprite gets 3 * 100 + 2 + 2100 = 2402. Rows are 100 apart, so up to 100
    // sprites fit before one row's orders run into the next.
    for (size_t i = 0; i < sprites.size(); ++i) sprites[i]->SetSortingOrder(row * 100 + static_cast<int>(i) + 2100);
}

void Grass::OnContentDestroyed(ISlotContent* content) {
    // Moss already marked for destruction takes no further hits from neighbours.
    if (!content || content == this || destroying() || willbeDestroyed) return;
    Slot* own = slot.Get();
    if (!own) return;
    if (!Neighbours::Counts(Neighbours::Describe(content), own->position, Overlays::kMatchedBeside)) return;
    own->HitAndScore(HitReason::Unknown, nullptr);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Grass)
