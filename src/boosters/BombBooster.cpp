#include "src/boosters/BombBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Slot.h"
#include "src/boosters/BoosterSupport.h"

LV_REGISTER_COMPONENT(Match3::BombBooster)

namespace Match3 {

// The blast is not paid with goods: nothing takes a "Bomb" from the player for it and the backend is
// not told, so crediting one here would hand out a bomb for free.
Engine::Routine BombBooster::Logic() {
    return PickThenAct(BoosterSupport::StrikeTargets(false), &slot, "boostTnt", kSoundRow, [this] { return Blast(); });
}

Engine::Routine BombBooster::Blast() {
    Engine::Handle<BombBooster> self(this);
    BoosterSupport::AdvanceGuide(20, 1);
    const std::vector<Slot*> covered = BoosterSupport::BlastArea(slot.Get());
    targets = BoosterSupport::Handles(covered);
    HeldCells held(covered);
    finish = false;
    BoosterSupport::ShowRowEffect(kEffectRow, 1.9f, slot->transform(), slot->transform()->Position(), {1, 1, 1},
                                  [self](Engine::GameObject*) {
                                      if (BombBooster* bomb = self.Get()) bomb->finish = true;
                                  });
    co_await Engine::WaitForSeconds(0.8);
    if (!self) co_return;
    for (const Engine::Handle<Slot>& target : targets)
        if (Slot* live = target.Get()) live->HitAndScore(HitReason::Booster, this);
    co_await Engine::WaitForSeconds(0.12);
    if (!self) co_return;
    held.Release();
    co_await Engine::NextFrame{};
}

} // namespace Match3
