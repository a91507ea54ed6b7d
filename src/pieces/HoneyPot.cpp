/*
 * Breaks the pot when a neighbour's destruction counts, then puts the drip into the same slot
 * after a short delay. OnChipDestroyed only hits the slot; the replacement happens in Destroying.
 */
#include "src/pieces/HoneyPot.h"

#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/field/FieldAssistant.h"
#include "src/pieces/PieceSupport.h"
#include "src/tables/Table.h"

namespace Match3 {

void HoneyPot::DescribeFields(Engine::FieldSet<HoneyPot>& f) { f.Field("layerObjects", &HoneyPot::layerObjects); }

void HoneyPot::Initialize() {
    IChip::Initialize();
    IconRenderer = nullptr;
    if (Engine::GameObject* icon = gameObject()->FindChild("Icon/RealIcon"))
        IconRenderer = icon->GetComponent<Engine::SpriteRenderer>();
    // Removing before adding keeps one subscription per pot when Initialize runs more than once.
    Project::onSlotContentPrepareToDestroy.Remove({this, &HoneyPot::OnChipDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &HoneyPot::OnChipDestroyed});
}

void HoneyPot::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &HoneyPot::OnChipDestroyed});
    IChip::OnKill();
}

void HoneyPot::OnChipDestroyed(ISlotContent* content) {
    Slot* own = slot.Get();
    NeighbourRule rule;
    // Unlike the drip, which uses the default rule, the pot also counts stones matched beside it.
    rule.ignoreStones = false;
    if (!own || !Neighbours::Counts(Neighbours::Describe(content), own->position, rule)) return;
    // A caged pot's hit goes to the cage, as every hit on its slot does.
    own->HitAndScore(HitReason::Unknown, nullptr);
}

Engine::Routine HoneyPot::Destroying() {
    PieceFx::PlaySound(kSound);
    // The slot is kept in a local handle across the wait, so the drip goes where the pot broke,
    // and nothing is added if that slot is gone by then.
    Engine::Handle<Slot> at = slot;
    PieceFx::Show(kBreakEffect, 1.25f, at.Get());
    co_await Engine::WaitForSeconds(kHoneyDelay);
    FieldAssistant* field = FieldAssistant::main();
    // The drip's id comes from the table, so it is read only once the tables are loaded.
    if (Slot* s = at.Get(); s && field && ::Table::Inited)
        field->Add(::Table::MatchElementId.Honey(), s, ItemColor::Unknown, HitReason::Unknown);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::HoneyPot)
