/*
 * Runs a mix in two steps: Prepare stores the centre, score and colour while the chips are at
 * hand, then Destroying locks the active cells, hits them wave by wave and shows the score. The
 * lock is held under one key, which OnKill also releases if the mix is still active.
 */
#include "src/pieces/FullScreenExplosionMix.h"

#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/BoardHooks.h"
#include "src/board/Slot.h"
#include "src/pieces/MixGeometry.h"
#include "src/pieces/MixSupport.h"

namespace Match3 {

void FullScreenExplosionMix::Reset() {
    IChipMix::Reset();
    position = int2();
    color = ItemColor::Unknown;
    score = 0;
}

void FullScreenExplosionMix::OnKill() {
    // A mix ended from outside still hands the board back to the refill.
    if (active()) Slot::release(kLock);
    IChipMix::OnKill();
}

void FullScreenExplosionMix::Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots,
                                     IChip* clickChip) {
    position = MixSupport::Centre(secondChip, clickChip, combineSlots);
    // Adds to the score, so it counts on Reset having set it to zero.
    score += MixSupport::Reward(firstChip) + MixSupport::Reward(secondChip);
    if (auto c = MixSupport::ColorOf(firstChip)) color = *c;
}

Engine::Routine FullScreenExplosionMix::Destroying() {
    // The mix may be gone after any wait, so the handle is tested before members are touched
    // again.
    Engine::Handle<FullScreenExplosionMix> self = this;
    co_await Engine::WaitForEndOfFrame{};
    if (!self) co_return;
    const std::vector<int2> cells = MixSupport::ActiveCells();
    // With three waves the cells stay locked for about 3 x 0.1 + 0.5 = 0.8 s.
    Slot::forceOccupy(kLock, cells);
    for (const auto& wave : MixGeometry::FullScreenWaves(position, cells)) {
        for (int2 cell : wave) HitCell(cell);
        co_await Engine::WaitForSeconds(kWaveSeconds);
        if (!self) co_return;
    }
    co_await Engine::WaitForSeconds(0.5f);
    if (!self) co_return;
    Slot::release(kLock);
    if (Slot* at = Slot::allActive.Get(position))
        BoardHooks::Get().showScore(at->transform()->Position(), score, color, 2.f);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::FullScreenExplosionMix)
