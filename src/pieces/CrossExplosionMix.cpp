/*
 * Fires the combined line blast of two mixed chips across the active area. Prepare must run before
 * Destroying, because it sets the centre cell from which the sweep is built. Destroying occupies
 * the active cells under kLock, works through the sweep step by step and releases the lock after a
 * pause. OnKill covers a mix that is removed before it gets that far.
 */
#include "src/pieces/CrossExplosionMix.h"

#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentSound.h"
#include "src/board/IChip.h"
#include "src/board/Slot.h"
#include "src/board/effects/LineExplosionEffect.h"
#include "src/pieces/MixGeometry.h"
#include "src/pieces/MixSupport.h"

namespace Match3 {

namespace {
constexpr int kRocketMixRow = 53;
} // namespace

std::vector<Side> CrossExplosionMix::Sides() const {
    std::vector<Side> sides;
    const std::pair<bool, Side> flags[] = {{top, Side::Top},       {topRight, Side::TopRight},
                                           {right, Side::Right},   {bottomRight, Side::BottomRight},
                                           {bottom, Side::Bottom}, {bottomLeft, Side::BottomLeft},
                                           {left, Side::Left},     {topLeft, Side::TopLeft}};
    for (const auto& [set, side] : flags)
        if (set) sides.push_back(side);
    return sides;
}

void CrossExplosionMix::Reset() {
    IChipMix::Reset();
    // Only the values of one mix are cleared; offset and the direction flags are its configuration
    // and stay.
    position = int2();
    color = ItemColor::Unknown;
}

void CrossExplosionMix::OnKill() {
    // If the mix is killed during a wait, Destroying returns early without releasing, so the lock
    // is given back here.
    if (active()) Slot::release(kLock);
    IChipMix::OnKill();
}

void CrossExplosionMix::mixSound() {
    if (ContentSound* s = sound.Get()) s->Play(kRocketMixRow);
}

void CrossExplosionMix::OnCreateDestroyingEffect(IEffect* effect) {
    if (auto* line = dynamic_cast<LineExplosionEffect*>(effect)) {
        line->SetSides(Sides());
        line->Repaint(color);
    }
}

void CrossExplosionMix::Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots,
                                IChip* clickChip) {
    position = MixSupport::Centre(secondChip, clickChip, combineSlots);
    const auto first = MixSupport::ColorOf(firstChip);
    const auto second = MixSupport::ColorOf(secondChip);
    const bool physical = (first && ItemColorUtils::IsPhysicalColor(*first)) ||
                          (second && ItemColorUtils::IsPhysicalColor(*second));
    if (first && physical) color = *first;
}

Engine::Routine CrossExplosionMix::Destroying() {
    // The object can be gone after any wait. The handle lives in the coroutine frame and is tested
    // before members are used again.
    Engine::Handle<CrossExplosionMix> self = this;
    const std::vector<int2> cells = MixSupport::ActiveCells();
    Slot::forceOccupy(kLock, cells);
    const auto sweep = MixGeometry::CrossSweep(position, Sides(), offset, MixSupport::ActiveArea(),
                                               [](int2 cell) { return Slot::allActive.Get(cell) != nullptr; });
    for (size_t step = 0; step < sweep.size(); ++step) {
        // The first step fires at once. Nine steps take eight waits, 0.16 s; the lock goes 0.5 s
        // later, at about 0.66 s, and the routine ends at about 0.86 s.
        if (step > 0) {
            co_await Engine::WaitForSeconds(kStepSeconds);
            if (!self) co_return;
        }
        // Beam cells without an active slot are skipped, since the slot supplies the position.
        // Within a step all beams come before the hits.
        for (int2 beam : sweep[step].beams)
            if (Slot* slot = Slot::allActive.Get(beam)) IChip::Explode(slot->transform()->Position(), 4, 20);
        for (int2 cell : sweep[step].hits) HitCell(cell);
    }
    co_await Engine::WaitForSeconds(0.5f);
    if (!self) co_return;
    Slot::release(kLock);
    co_await Engine::WaitForSeconds(0.2f);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::CrossExplosionMix)
