/*
 * Holds the shared half of the guide machines: the subscription that starts them, their endings,
 * and helpers that show, log, report and publish rows by index. Finish and Cancel latch m_ended
 * before anything else, so a handler that fires late can test it and leave. m_wait is replaced
 * whole at each change, so no cell or booster of an earlier step lingers.
 */
#include "src/tutorial/BaseTutorial.h"

#include "engine/core/Log.h"
#include "src/app/EventManager.h"
#include "src/tables/TutorialTables.h"
#include "src/tutorial/GuideOverlay.h"

BaseTutorial::BaseTutorial(int level_, Rows& rows) : level(level_), levelTutorials(rows) {}

void BaseTutorial::Init() {
    // The method is virtual, so the pointer leads to the subclass's override, which calls the base
    // version to drop this subscription.
    EventManager::Subscribe(EventManagerType::PopShowTargetViewClose, this, &BaseTutorial::OnTargetViewClose);
}

void BaseTutorial::OnTargetViewClose(const std::any&) {
    EventManager::Unsubscribe(EventManagerType::PopShowTargetViewClose, this,
                              &BaseTutorial::OnTargetViewClose);
}

// Leaves the overlay as it is, so a subclass closes it first. The callback comes last, when no
// handler is left.
void BaseTutorial::Finish() {
    if (m_ended) return;
    m_ended = true;
    Unsubscribe();
    EventManager::Unsubscribe(EventManagerType::PopShowTargetViewClose, this,
                              &BaseTutorial::OnTargetViewClose);
    OnNext = nullptr;
    m_wait = {};
    if (OnTutorialFinishCallBack) OnTutorialFinishCallBack();
}

void BaseTutorial::Cancel() {
    if (m_ended) return;
    m_ended = true;
    Unsubscribe();
    EventManager::Unsubscribe(EventManagerType::PopShowTargetViewClose, this,
                              &BaseTutorial::OnTargetViewClose);
    OnNext = nullptr;
    m_wait = {};
    ClosePanel();
    OnStopped();
}

void BaseTutorial::Abort(const std::string& reason) {
    // Cancel would return silently on an ended machine, and the skip callback would still run
    // without this test.
    if (m_ended) return;
    Cancel();
    if (OnTutorialSkipCallBack) OnTutorialSkipCallBack(reason);
}

int BaseTutorial::RowId(size_t i) const {
    const Row* row = RowAt(i);
    return row ? row->Id : 0;
}

void BaseTutorial::ShowRow(size_t i) {
    Row* row = RowAt(i);
    if (!row) return;
    if (overlay) overlay->Show(*row);
    Engine::Log::Info("Level guide row " + std::to_string(row->Id) + " shown");
}

void BaseTutorial::ClosePanel() {
    if (overlay) overlay->Close();
}

void BaseTutorial::RowDone(size_t i) {
    if (RowAt(i)) Engine::Log::Info("Level guide row " + std::to_string(RowId(i)) + " done");
}

void BaseTutorial::Report(size_t i) {
    if (RowAt(i) && reportStep) reportStep(RowId(i));
}

void BaseTutorial::WaitForCell(size_t i, Wait::Kind kind) {
    m_wait = {};
    const Row* row = RowAt(i);
    if (!row) return;
    // The first cell that is set wins; with none the wait stays Nothing.
    for (const auto& cell : row->ClickCells)
        if (cell) {
            m_wait.kind = kind;
            m_wait.cell = Match3::int2(cell->V1, cell->V2);
            return;
        }
}

void BaseTutorial::WaitFor(Wait::Kind kind, int booster) {
    m_wait = {};
    m_wait.kind = kind;
    m_wait.booster = booster;
}
