/*
 * Strikes the column of a picked slot. Logic offers the targets and passes Strike on as the action
 * to run after the pick, which OnClick stores in `slot`. Strike starts the effect, waits, then
 * hits the column while its cells are held.
 */
#include "src/boosters/Anchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Slot.h"
#include "src/boosters/BoosterSupport.h"

LV_REGISTER_COMPONENT(Match3::Anchor)

namespace Match3 {

Engine::Routine Anchor::Logic() {
    return PickThenAct(BoosterSupport::StrikeTargets(false), &slot, nullptr, kEffectRow, [this] { return Strike(); });
}

Engine::Routine Anchor::Strike() {
    Engine::Handle<Anchor> self(this);
    BoosterSupport::AdvanceGuide(17, 1);
    // Weak handles, because slots may go away during the waits below.
    const std::vector<Engine::Handle<Slot>> order =
        BoosterSupport::Handles(BoosterSupport::ColumnBottomFirst(slot->x()));
    co_await Engine::WaitForSeconds(0.2);
    if (!self) co_return;
    if (!order.empty() && order.back()) {
        // Cleared before the effect is requested: if it cannot be shown, the callback has already
        // run by the time the call returns, and clearing afterwards would lose its `true`.
        finish = false;
        // The strike comes down from the top of the column.
        BoosterSupport::ShowRowEffect(kEffectRow, 1.2f, BoosterSupport::SceneFolder(),
                                      order.back()->transform()->Position(), {1, -1, 1},
                                      [self](Engine::GameObject*) {
                                          if (Anchor* anchor = self.Get()) anchor->finish = true;
                                      });
    }
    co_await Engine::WaitForSeconds(0.75);
    if (!self) co_return;
    HeldCells held(BoosterSupport::Live(order));
    for (const Engine::Handle<Slot>& target : order) {
        if (Slot* live = target.Get()) live->HitAndScore(HitReason::Booster, this);
        // The pause also follows a slot that is gone, so the rhythm stays even: nine slots take
        // 0.36 s.
        co_await Engine::WaitForSeconds(0.04);
        if (!self) co_return;
    }
    co_await Engine::WaitForSeconds(0.12);
    if (!self) co_return;
    held.Release();
    co_await Engine::NextFrame{};
}

} // namespace Match3
