/*
 * Shows row 0 once the goal panel closes and ends after a single action. HasContiueBtn picks
 * which: with it OnNext ends the guide and board taps are not listened to, without it the first
 * ClickSlot does.
 */
#include "src/tutorial/CommonTutorial.h"

#include "src/app/EventManager.h"
#include "src/tables/TutorialTables.h"

void CommonTutorial::OnTargetViewClose(const std::any& arg) {
    BaseTutorial::OnTargetViewClose(arg);
    if (m_ended || !RowAt(0)) return;
    ShowRow(0);
    if (RowAt(0)->HasContiueBtn) {
        OnNext = [this] {
            ClosePanel();
            OnNext = nullptr;
            RowDone(0);
            Finish();
        };
        WaitFor(Wait::Kind::Mask);
        return;
    }
    EventManager::Subscribe(EventManagerType::ClickSlot, this, &CommonTutorial::OnClickSlot);
    WaitForCell(0);
}

void CommonTutorial::OnClickSlot(const std::any&) {
    if (m_ended) return;
    ClosePanel();
    EventManager::Unsubscribe(EventManagerType::ClickSlot, this, &CommonTutorial::OnClickSlot);
    RowDone(0);
    // Only a tap reports the step; the continue path just logs it.
    Report(0);
    Finish();
}

void CommonTutorial::Unsubscribe() {
    EventManager::Unsubscribe(EventManagerType::ClickSlot, this, &CommonTutorial::OnClickSlot);
}
