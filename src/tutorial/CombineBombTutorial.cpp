/*
 * Guides the player to make a special piece and then tap it. ClickSlot ends row 0, CombineBomb
 * delivers the new piece, and after a short delay row 1 is rewritten to that piece's cell and
 * shown. The delayed step holds only a handle to the piece and a weak token of the machine, since
 * either may be gone when it runs.
 */
#include "src/tutorial/CombineBombTutorial.h"

#include "engine/core/Handle.h"
#include "src/app/EventManager.h"
#include "src/board/IChip.h"
#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"
#include "src/tables/TutorialTables.h"

namespace {

// The new special piece the board event carries (the chip of the tapped slot).
Engine::Handle<Match3::ISlotContent> PieceOf(const std::any& arg) {
    // any_cast matches the stored type exactly, so an IChip* would not be found as an
    // ISlotContent*; both are tried. Another type gives an empty handle, which aborts the guide at
    // the pointing step.
    if (const auto* chip = std::any_cast<Match3::IChip*>(&arg))
        return Engine::Handle<Match3::ISlotContent>(static_cast<Match3::ISlotContent*>(*chip));
    if (const auto* content = std::any_cast<Match3::ISlotContent*>(&arg))
        return Engine::Handle<Match3::ISlotContent>(*content);
    return {};
}

} // namespace

void CombineBombTutorial::OnTargetViewClose(const std::any& arg) {
    BaseTutorial::OnTargetViewClose(arg);
    if (m_ended || !RowAt(0)) return;
    ShowRow(0);
    EventManager::Subscribe(EventManagerType::ClickSlot, this, &CombineBombTutorial::OnClickSlot);
    WaitForCell(0);
}

void CombineBombTutorial::OnClickSlot(const std::any&) {
    if (m_ended) return;
    ClosePanel();
    EventManager::Unsubscribe(EventManagerType::ClickSlot, this, &CombineBombTutorial::OnClickSlot);
    RowDone(0);
    Report(0);
    EventManager::Subscribe(EventManagerType::CombineBomb, this, &CombineBombTutorial::OnCombineBomb);
    WaitFor(Wait::Kind::Nothing);
}

void CombineBombTutorial::OnCombineBomb(const std::any& arg) {
    if (m_ended) return;
    // One special piece is pointed at; a second one in the same wait is not.
    EventManager::Unsubscribe(EventManagerType::CombineBomb, this, &CombineBombTutorial::OnCombineBomb);
    Engine::Handle<Match3::ISlotContent> piece = PieceOf(arg);
    auto point = [this, piece, alive = std::weak_ptr<int>(m_token)] {
        // The token comes first: with the machine destroyed, reading m_ended would already touch
        // freed memory.
        if (alive.expired() || m_ended) return;
        Match3::ISlotContent* live = piece.Get();
        Match3::Slot* slot = live ? live->slot.Get() : nullptr;
        Row* second = RowAt(1);
        if (!slot || !second) {
            Abort(second ? "the special piece is gone before its step" : "no second row");
            return;
        }
        // A piece in the slot at x 3, y 5 gives the cell (3, 5, 0). It replaces both lists before
        // ShowRow and WaitForCell, because they read the row. The row is not owned by the machine,
        // so the new cells stay in it afterwards.
        const Framework::Tables::IntTriangle cell(slot->x(), slot->y(), 0);
        second->ClickCells = {cell};
        second->HLCells = {cell};
        ShowRow(1);
        EventManager::Subscribe(EventManagerType::ClickSlot, this, &CombineBombTutorial::OnBombClick);
        WaitForCell(1);
    };
    // Until the step runs the wait is Nothing and no ClickSlot handler is set, so a tap during the
    // delay does not count as the second step.
    if (after)
        after(kPointDelay, point);
    else
        point();
}

void CombineBombTutorial::OnBombClick(const std::any&) {
    if (m_ended) return;
    ClosePanel();
    EventManager::Unsubscribe(EventManagerType::ClickSlot, this, &CombineBombTutorial::OnBombClick);
    RowDone(1);
    Report(1);
    Finish();
}

void CombineBombTutorial::Unsubscribe() {
    EventManager::Unsubscribe(EventManagerType::ClickSlot, this, &CombineBombTutorial::OnClickSlot);
    EventManager::Unsubscribe(EventManagerType::ClickSlot, this, &CombineBombTutorial::OnBombClick);
    EventManager::Unsubscribe(EventManagerType::CombineBomb, this, &CombineBombTutorial::OnCombineBomb);
}
