/*
 * Links a tap step and a goal step by events: ClickSlot ends row 0, the first
 * ColorCollectionGoalArrive shows row 1, and OnNext ends that row. Between tap and arrival the
 * overlay is closed and the wait is Nothing, so the autopilot does not tap.
 */
#include "src/tutorial/CollectGoalTutorial.h"

#include "src/app/EventManager.h"
#include "src/tables/TutorialTables.h"

void CollectGoalTutorial::OnTargetViewClose(const std::any& arg) {
    BaseTutorial::OnTargetViewClose(arg);
    if (m_ended || !RowAt(0)) return;
    ShowRow(0);
    EventManager::Subscribe(EventManagerType::ClickSlot, this, &CollectGoalTutorial::OnClickSlot);
    WaitForCell(0);
}

void CollectGoalTutorial::OnClickSlot(const std::any&) {
    if (m_ended) return;
    ClosePanel();
    EventManager::Unsubscribe(EventManagerType::ClickSlot, this, &CollectGoalTutorial::OnClickSlot);
    RowDone(0);
    Report(0);
    EventManager::Subscribe(EventManagerType::ColorCollectionGoalArrive, this,
                            &CollectGoalTutorial::OnGoalArrive);
    WaitFor(Wait::Kind::Nothing);
}

void CollectGoalTutorial::OnGoalArrive(const std::any&) {
    if (m_ended) return;
    // One arrival is enough; a later one would show row 1 again.
    EventManager::Unsubscribe(EventManagerType::ColorCollectionGoalArrive, this,
                              &CollectGoalTutorial::OnGoalArrive);
    // Tested only now, so a guide with one row still plays and reports it, then ends through the
    // skip callback.
    if (!RowAt(1)) {
        Abort("no second row");
        return;
    }
    ShowRow(1);
    OnNext = [this] {
        ClosePanel();
        Report(1);
        RowDone(1);
        OnNext = nullptr;
        Finish();
    };
    WaitFor(Wait::Kind::Mask);
}

void CollectGoalTutorial::Unsubscribe() {
    EventManager::Unsubscribe(EventManagerType::ClickSlot, this, &CollectGoalTutorial::OnClickSlot);
    EventManager::Unsubscribe(EventManagerType::ColorCollectionGoalArrive, this,
                              &CollectGoalTutorial::OnGoalArrive);
}
