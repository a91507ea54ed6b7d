/*
 * Runs a lamp that starts lit, goes dark at its first hit or at a counted match, and then waits
 * for its group. TurnOff reports the cell to the field's light group helper and, when that closes
 * the group, sends the member lamps a LightGroup hit. Hit accepts only that reason from a dark
 * lamp, so other hits leave it standing.
 */
#include "src/pieces/LightGroup.h"

#include <vector>

#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/field/FieldAssistant.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void LightGroup::Initialize() {
    IBlock::Initialize();
    openLayer = gameObject()->FindChild("openLayer");
    closeLayer = gameObject()->FindChild("closeLayer");
    // The two children have to be found first: Light skips an empty handle, so the drawings would
    // keep their old state while turnOff changed.
    Light(true);
    Project::onSlotContentPrepareToDestroy.Remove({this, &LightGroup::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &LightGroup::OnContentDestroyed});
}

void LightGroup::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &LightGroup::OnContentDestroyed});
    Light(true);
    IBlock::OnKill();
}

void LightGroup::Light(bool lit) {
    if (Engine::GameObject* o = openLayer.Get()) o->SetActive(lit);
    if (Engine::GameObject* c = closeLayer.Get()) c->SetActive(!lit);
    turnOff = !lit;
}

// A lit lamp answers any hit by going dark and returning 0. For example, two Unknown hits in a row
// both return 0: the first darkens the lamp and the second is refused. A LightGroup hit after that
// reaches the base class.
int LightGroup::Hit(HitReason reason, ILiveContent* from, bool ancestor) {
    if (!turnOff) {
        TurnOff();
        return 0;
    }
    if (reason != HitReason::LightGroup) return 0;
    return IBlock::Hit(reason, from, ancestor);
}

void LightGroup::OnContentDestroyed(ISlotContent* content) {
    if (turnOff || destroying() || !content || content == this) return;
    Slot* own = slot.Get();
    if (!own || own->cage()) return;
    if (Neighbours::Counts(Neighbours::Describe(content), own->position, NeighbourRule{})) TurnOff();
}

void LightGroup::TurnOff() {
    // Goes dark before the group is hit below. This lamp is one of the members, and if it were
    // still lit its own Hit would call TurnOff again instead of passing the hit on.
    Light(false);
    Slot* own = slot.Get();
    FieldAssistant* field = FieldAssistant::main();
    if (!own || !field || !field->lightGroupHelper) return;
    const int2 at = own->position;
    // The group this lamp closes in: the first that holds its cell (the helper forgets it once closed).
    std::vector<int2> members;
    for (const auto& [id, group] : field->lightGroupHelper->LightGroups()) {
        bool holds = false;
        for (const auto& m : group)
            holds = holds || m.first == at;
        if (!holds) continue;
        for (const auto& m : group)
            members.push_back(m.first);
        break;
    }
    // A negative answer ends the step here: this lamp stays dark and no member is hit.
    if (field->lightGroupHelper->CloseOne(at) < 0) return;
    // The group's hit on its cells lands on a mask or cage first; a dark lamp under one breaks with
    // its group all the same.
    for (int2 p : members) {
        Slot* s = Slot::HasSlot(p);
        auto* lamp = s ? dynamic_cast<LightGroup*>(s->block()) : nullptr;
        // The slot may be gone or hold another block by now, and a lamp that is already breaking
        // must not be hit again.
        if (!lamp || lamp->destroying() || lamp->willbeDestroyed) continue;
        lamp->Hit(HitReason::LightGroup, nullptr, false);
    }
}

void LightGroup::sortingLayer(int y) {
    Slot::SetRenderOrderLayer(transform(), y, kAboveGroupBackground);
}

Engine::Routine LightGroup::Destroying() {
    co_await Engine::WaitForSeconds(kBreakSeconds);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::LightGroup)
