/*
 * Runs a coloured bomb chip that hits the active slots around it when it is destroyed. Explode
 * only hits the bomb's own slot, while the blast itself is in Destroying, which takes its targets
 * from GetExplodeScope.
 */
#include "src/pieces/SimpleBomb.h"

#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/Slot.h"
#include "src/board/kit/Utils.h"
#include "src/pieces/BombColour.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/BombPlans.h"

namespace Match3 {

void SimpleBomb::DescribeFields(Engine::FieldSet<SimpleBomb>& f) {
    f.Property("color", &SimpleBomb::color, &SimpleBomb::SetColor);
}

void SimpleBomb::Reset() {
    IChip::Reset();
    _color = ItemColor::Unknown;
}

void SimpleBomb::OnSetupByContentInfo(Slot* target, const SlotContent* info) {
    Repaint(this, BombColour::FromRecord(target, info, "SimpleBomb"));
}

void SimpleBomb::OnSetup(Slot* target) {
    // A valid bomb colour set beforehand is kept; only otherwise is one obtained, without a record
    // to read it from.
    if (!BombPlans::IsBombColour(_color)) Repaint(this, BombColour::FromRecord(target, nullptr, "SimpleBomb"));
}

Engine::Routine SimpleBomb::Explode() {
    if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
    co_return;
}

std::vector<Slot*> SimpleBomb::GetExplodeScope() {
    std::vector<Slot*> scope;
    const Slot* own = slot.Get();
    if (!own) return scope;
    for (Side side : Utils::allSides) {
        const int2 d = Utils::ToInt2(side);
        // Positions without an active slot are left out, so a bomb in the corner of a plain
        // rectangular board has three targets.
        if (Slot* s = Slot::allActive.Get(int2(own->position.x + d.x, own->position.y + d.y))) scope.push_back(s);
    }
    return scope;
}

Engine::Routine SimpleBomb::Destroying() {
    // Declared outside the try block so that it outlives the loop and stays until the routine
    // ends, after the one-frame wait.
    BombFx::HeldSlots held;
    try {
        if (ContentSound* s = sound.Get()) s->Play("Destroying");
        if (ContentAnimator* a = animator.Get()) a->Play("Destroying");
        for (Slot* target : GetExplodeScope()) {
            held.Hold(target);
            target->HitAndScore(HitReason::BombExplosion, this);
        }
    } catch (const std::exception& e) {
        // An exception ends the loop, so later targets aren't hit, but the routine still waits its
        // frame and finishes.
        BombFx::LogStepError(e);
    }
    co_await Engine::NextFrame{};
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::SimpleBomb)
