/*
 * Collects an ingredient when it lands on an exit slot, and forecasts whether its fall will end on
 * one. OnLand hits the chip, and Hit refuses while the slot has no exit, so the same call is
 * harmless on an ordinary slot. For the forecast, willBeCollected lets NextSlot walk the falling
 * links and then tests the slot where the walk stopped.
 */
#include "src/pieces/IngredientChip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ICage.h"
#include "src/board/Slot.h"
#include "src/board/design/SlotSettings.h"
#include "src/pieces/IngredientHolder.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void IngredientChip::Initialize() {
    IChip::Initialize();
    // Cleared first, so a piece without the icon child does not keep a renderer from an earlier
    // run.
    IconRenderer = nullptr;
    if (Engine::GameObject* icon = gameObject()->FindChild("Icon/RealIcon"))
        IconRenderer = icon->GetComponent<Engine::SpriteRenderer>();
}

int IngredientChip::Hit(HitReason reason, ILiveContent* from, bool ancestor) {
    if (!ancestor && !IngredientHolder::On(slot.Get())) return 0;
    return ISlotContent::Hit(reason, from, ancestor);
}

void IngredientChip::OnLand(float landingVelocity) {
    IChip::OnLand(landingVelocity);
    if (Slot* s = slot.Get(); s && !s->cage()) Hit(HitReason::Reaction, nullptr, false);
}

Engine::Routine IngredientChip::Destroying() {
    PieceFx::PlaySound(kSound);
    co_await PieceFx::PlayOneCycle(animator.Get(), "Destroying");
}

void IngredientChip::NextSlot(Slot*& current) {
    // A path never comes back to a cell it left, whatever the falling directions say.
    std::vector<const Slot*> visited;
    while (current) {
        visited.push_back(current);
        std::vector<Slot*> next;
        for (const auto& [side, target] : current->falling) {
            Slot* t = target.Get();
            if (!t || t->cage() || std::find(visited.begin(), visited.end(), t) != visited.end()) continue;
            // A cell holding another ingredient counts as open although it is occupied; one
            // holding a different kind of chip does not.
            const bool empty = !t->chip() && !t->block();
            if (empty || dynamic_cast<IngredientChip*>(t->chip())) next.push_back(t);
        }
        if (next.empty()) return;
        // With two open targets either may be taken, so two walks from the same slot can end in
        // different places and willBeCollected can change its answer.
        current = next[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(next.size())))];
    }
}

bool IngredientChip::willBeCollected() {
    Slot* s = slot.Get();
    if (!s || s->cage()) return false;
    // Only the local pointer moves along the path; the chip stays in its slot.
    NextSlot(s);
    return IngredientHolder::On(s);
}

bool IngredientChip::IsTagVisible(const SlotSettings& slot) {
    for (const SlotContent& c : slot.content) {
        if (c.name != "Generator") continue;
        // A generator without the parameter, or with a value other than 1, does not end the
        // search; later contents of the slot are still looked at.
        if (const LevelParameter* p = FindParameter(c.parameters, "condition_Ingredient"); p && p->Int() == 1)
            return true;
    }
    return false;
}

std::vector<IChip*> IngredientChip::All() {
    std::vector<IChip*> chips;
    for (IngredientChip* c : ILiveContent::GetAll<IngredientChip>()) chips.push_back(c);
    return chips;
}

bool IngredientChip::WillBeCollected(IChip* chip) {
    auto* ingredient = dynamic_cast<IngredientChip*>(chip);
    return ingredient && ingredient->willBeCollected();
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::IngredientChip)
