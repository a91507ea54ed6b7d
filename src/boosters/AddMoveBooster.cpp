/*
 * Hands out moves at even intervals, then places the listed pieces one at a time. Both phases run
 * in one routine that waits often, so it checks its own handle after a wait before reading members
 * again.
 */
#include "src/boosters/AddMoveBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ISlotContent.h"
#include "src/board/field/FieldAssistant.h"
#include "src/boosters/BoosterSupport.h"
#include "src/rules/SessionInfo.h"

LV_REGISTER_COMPONENT(Match3::AddMoveBooster)

namespace Match3 {

Engine::Routine AddMoveBooster::Logic() {
    Engine::Handle<AddMoveBooster> self(this);
    if (movesCount < 0) {
        Engine::Log::Error("AddMoveBooster '" + gameObject()->Name() + "': a negative move count");
        co_return;
    }
    // Spreads the moves over totalTime: 5 moves in 0.2 s give 0.04 s between them. Zero moves
    // would divide by zero, so they get an interval of 0.
    intervalTime = movesCount > 0 ? totalTime / static_cast<float>(movesCount) : 0.f;
    co_await Engine::WaitForSeconds(0.1);
    if (!self) co_return;
    int counted = 0;
    for (int i = 0; i < movesCount; ++i) {
        BoosterSupport::PlayRowSound(kEffectRow);
        // Looked up afresh for each move, because the session can change or end during the wait
        // between two moves.
        if (SessionInfo* session = SessionInfo::current.get()) session->AddMove();
        ++counted;
        co_await Engine::WaitForSeconds(intervalTime);
        if (!self) co_return;
    }
    while (counted < movesCount) {
        co_await Engine::NextFrame{};
        if (!self) co_return;
    }
    co_await Engine::WaitForSeconds(0.2);
    if (!self) co_return;
    FieldAssistant* field = FieldAssistant::main();
    for (int id : bombIds) {
        ISlotContent* piece = field ? BoosterSupport::AddPiece(id, nullptr) : nullptr;
        // A piece that cannot be placed ends the routine, so the ids after it are not tried.
        if (!piece) co_return;
        Engine::Handle<ContentAnimator> animator = piece->gameObject()->GetComponent<ContentAnimator>();
        if (animator) animator->Play("Add");
        BoosterSupport::ShowRowEffect(kEffectRow, 1.f, piece->transform(), piece->transform()->Position(),
                                      {1, 1, 1});
        // The handle turns empty if the animator is destroyed, which ends the wait instead of
        // polling a dead object.
        while (animator && animator->IsPlaying()) {
            co_await Engine::NextFrame{};
            if (!self) co_return;
        }
    }
}

} // namespace Match3
