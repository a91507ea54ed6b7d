/*
 * Runs a jar whose open flag decides whether hits reach it. Setup gives the flag its first value,
 * and PearlReaction then flips it through setOpen, which keeps the drawings in step. A chip
 * matched beside an open jar is answered with a hit on the jar's slot, while Hit turns away
 * whatever arrives when the jar is closed.
 */
#include "src/pieces/PearlChip.h"

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentSound.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/design/SlotContent.h"
#include "src/pieces/ChipLevelValues.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void PearlChip::DescribeFields(Engine::FieldSet<PearlChip>& f) {
    f.Field("openLayer", &PearlChip::openLayer);
    f.Field("closeLayer", &PearlChip::closeLayer);
}

void PearlChip::Initialize() {
    IChip::Initialize();
    // Handles that are already set are kept; the lookup by child name only fills empty ones.
    if (!openLayer) openLayer = gameObject()->FindChild("openLayer");
    if (!closeLayer) closeLayer = gameObject()->FindChild("closeLayer");
    ShowLayers();
    Project::onSlotContentPrepareToDestroy.Remove({this, &PearlChip::OnChipDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &PearlChip::OnChipDestroyed});
}

void PearlChip::Reset() {
    IChip::Reset();
    // A jar taken from the pool again starts closed, as its template does.
    _open = false;
    newOpen = false;
    ShowLayers();
}

void PearlChip::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &PearlChip::OnChipDestroyed});
    IChip::OnKill();
}

void PearlChip::setOpen(bool value) {
    _open = value;
    // Only opening has a sound, and it plays even if the jar was open before.
    if (value)
        if (ContentSound* s = sound.Get()) s->Play(kOpenRow);
    ShowLayers();
}

void PearlChip::ShowLayers() {
    if (Engine::GameObject* o = openLayer.Get()) o->SetActive(_open);
    if (Engine::GameObject* c = closeLayer.Get()) c->SetActive(!_open);
}

void PearlChip::OnSetupByContentInfo(Slot*, const SlotContent* info) {
    const LevelParameter* direction = info ? FindParameter(info->parameters, "direction") : nullptr;
    // A missing record or parameter, or a direction other than 1, leaves the jar closed.
    setOpen(direction && direction->Direction == 1);
}

void PearlChip::OnSetupRandomElementInfo(Slot* s, const SlotContent* info) {
    // Without a value from the element group, the state set earlier stays.
    if (const auto open = ChipLevelValues::OpenFromElementGroup(this, s, info)) setOpen(*open);
}

int PearlChip::Hit(HitReason reason, ILiveContent* from, bool ancestor) {
    Engine::Log::Info(std::string(_open ? "True" : "False") + ":" + (newOpen ? "True" : "False"));
    // Returning before the base class is what keeps a closed jar intact.
    if (!_open) return 0;
    return IChip::Hit(reason, from, ancestor);
}

void PearlChip::OnChipDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying()) return;
    Slot* own = slot.Get();
    // The default rule applies: any colour counts, but stones and bombs do not.
    if (!own || !Neighbours::Counts(Neighbours::Describe(content), own->position, NeighbourRule{})) return;
    if (_open) own->HitAndScore(HitReason::Unknown, nullptr);
}

Engine::Routine PearlChip::Destroying() {
    if (ContentSound* s = sound.Get()) s->Play(kCollectRow);
    PieceFx::ShowRow(kCollectRow, kCollectSeconds, slot.Get());
    co_return;
}

Engine::Routine PearlReaction::React() {
    // A jar that OnTop does not return keeps its state, so it can fall out of step with the
    // others.
    for (PearlChip* pearl : OnTop<PearlChip>()) pearl->setOpen(!pearl->open());
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::PearlChip)
