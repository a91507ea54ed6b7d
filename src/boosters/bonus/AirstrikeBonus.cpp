/*
 * Thins the active slots at random to the allowed number, then spends 0.1 s on each one left
 * without changing the board. It counts as complete when there is no session or the session is out
 * of its limit.
 */
#include "src/boosters/bonus/AirstrikeBonus.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Slot.h"
#include "src/rules/SessionInfo.h"

LV_REGISTER_COMPONENT(Match3::AirstrikeBonus)

namespace Match3 {

bool AirstrikeBonus::IsComplete() {
    SessionInfo* session = SessionInfo::current.get();
    return !session || session->OutOfLimit();
}

Engine::Routine AirstrikeBonus::Logic() {
    Engine::Handle<AirstrikeBonus> self(this);
    SessionInfo* session = SessionInfo::current.get();
    // With 12 moves and `bombsCount` 8 this gives 8; without a session it gives 0, which empties
    // the list and skips the waits.
    const int count = std::max(0, std::min(session ? session->GetMovesCount() : 0, bombsCount));
    std::vector<Slot*> picked = Slot::allActive.Slots();
    while (static_cast<int>(picked.size()) > count)
        picked.erase(picked.begin() + Engine::Random::Range(0, static_cast<int>(picked.size())));
    // Slots on one diagonal, such as (0,2) and (1,1), tie at 2 and keep their earlier relative
    // order.
    std::stable_sort(picked.begin(), picked.end(),
                     [](Slot* a, Slot* b) { return a->x() + a->y() < b->x() + b->y(); });
    for (size_t i = 0; i < picked.size(); ++i) {
        co_await Engine::WaitForSeconds(0.1);
        if (!self) co_return;
    }
}

} // namespace Match3
