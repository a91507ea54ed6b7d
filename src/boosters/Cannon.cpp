/*
 * Strikes the row of a picked slot from left to right. Logic offers the targets and passes Strike
 * on as the action; Strike holds the row, starts the sweep effect at column 0 and then walks the
 * columns in step with time.
 */
#include "src/boosters/Cannon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Slot.h"
#include "src/board/field/FieldAssistant.h"
#include "src/boosters/BoosterSupport.h"

LV_REGISTER_COMPONENT(Match3::Cannon)

namespace Match3 {

Engine::Routine Cannon::Logic() {
    return PickThenAct(BoosterSupport::StrikeTargets(false), &slot, "boostCropper", kEffectRow, [this] { return Strike(); });
}

Engine::Routine Cannon::Strike() {
    Engine::Handle<Cannon> self(this);
    BoosterSupport::AdvanceGuide(13, 1);
    const int y = slot->y();
    const std::vector<Slot*> row = BoosterSupport::RowByColumn(y);
    HeldCells held(row);
    // Indexed by column, so a gap in the row stays an empty handle and still takes its 0.04 s.
    // Column 5 is thus reached 0.2 + 5 * 0.04 = 0.4 s after the effect starts, whatever lies
    // before it.
    std::vector<Engine::Handle<Slot>> byColumn;
    const int width = BoosterSupport::LevelWidth();
    byColumn.resize(static_cast<size_t>(std::max(width, 0)));
    for (Slot* s : row)
        if (s->x() >= 0 && s->x() < width) byColumn[static_cast<size_t>(s->x())] = s;

    // The sweep starts at the row's first column, where or not there is a slot there.
    Engine::Vector3 start = slot->transform()->Position();
    if (FieldAssistant* field = FieldAssistant::main())
        start = field->GetSlotPostion(0, y);
    else
        start.x -= static_cast<float>(slot->x());
    // Must precede the effect call, which may run the callback at once when nothing can be shown.
    finish = false;
    BoosterSupport::ShowRowEffect(kEffectRow, 1.2f, BoosterSupport::SceneFolder(), start, {1, 1, 1},
                                  [self](Engine::GameObject*) {
                                      if (Cannon* cannon = self.Get()) cannon->finish = true;
                                  });
    co_await Engine::WaitForSeconds(0.2);
    if (!self) co_return;
    for (int x = 0; x < width; ++x) {
        if (Slot* target = byColumn[static_cast<size_t>(x)].Get()) target->HitAndScore(HitReason::Booster, this);
        co_await Engine::WaitForSeconds(0.04);
        if (!self) co_return;
    }
    held.Release();
    co_await Engine::NextFrame{};
}

} // namespace Match3
