/*
 * Runs two booster guides from events. BoosterTutorial shows row 0 when the goal panel closes,
 * moves to row 1 when a booster is selected, and ends on a board tap or a cancelled booster; with
 * a single row it ends at the selection. BoosterShuffleTutorial ends at the booster's launch and
 * keeps the level rule's guidingShuffle flag raised from Init until it finishes or is cancelled.
 * Each step drops the handler it came in by before arming the next.
 */
#include "src/tutorial/BoosterTutorial.h"

#include "src/app/EventManager.h"
#include "src/rules/ControlAssistant.h"
#include "src/rules/LevelRule.h"
#include "src/rules/SessionInfo.h"
#include "src/tables/TutorialTables.h"

namespace {

void SetGuidingShuffle(bool on) {
    // Without a current session or a rule the call changes nothing.
    if (Match3::SessionInfo* session = Match3::SessionInfo::current.get())
        if (Match3::LevelRule* rule = session->rule.Get()) rule->guidingShuffle = on;
}

} // namespace

// Values outside 1 to 4 count as unset. HLBooster 0 with ArrowAtBooster 3 gives 3, HLBooster 2
// with ArrowAtBooster 3 gives 2, and HLBooster 5 with ArrowAtBooster 0 gives 0.
int BoosterButtonOf(const Framework::Tables::TableLevelTutorial& row) {
    if (row.HLBooster >= 1 && row.HLBooster <= 4) return row.HLBooster;
    if (row.ArrowAtBooster >= 1 && row.ArrowAtBooster <= 4) return row.ArrowAtBooster;
    return 0;
}

// --- BoosterTutorial ------------------------------------------------------------------------------

void BoosterTutorial::OnTargetViewClose(const std::any& arg) {
    BaseTutorial::OnTargetViewClose(arg);
    if (m_ended || !RowAt(0)) return;
    ShowRow(0);
    EventManager::Subscribe(EventManagerType::BoosterSelected, this, &BoosterTutorial::OnBoosterSelected);
    // On this path the row is logged as done but not reported, unlike the path through a selected
    // booster.
    OnNext = [this] {
        ClosePanel();
        EventManager::Unsubscribe(EventManagerType::BoosterSelected, this,
                                  &BoosterTutorial::OnBoosterSelected);
        OnNext = nullptr;
        RowDone(0);
        Finish();
    };
    WaitFor(Wait::Kind::Booster, BoosterButtonOf(*RowAt(0)));
}

void BoosterTutorial::OnBoosterSelected(const std::any&) {
    if (m_ended) return;
    EventManager::Unsubscribe(EventManagerType::BoosterSelected, this, &BoosterTutorial::OnBoosterSelected);
    // Drops the continue action, so it cannot end the guide while the target is awaited.
    OnNext = nullptr;
    RowDone(0);
    Report(0);
    if (levelTutorials.size() < 2) {
        ClosePanel();
        Finish();
        return;
    }
    ShowRow(1);
    // The control that takes the listener is remembered, so removal goes to the same one even if
    // main changes meanwhile.
    m_control = Match3::ControlAssistant::main;
    if (Match3::ControlAssistant* control = m_control.Get())
        control->onClick.AddListener({this, &BoosterTutorial::OnTargetClick});
    // A booster given up (its button again, or the back key) would leave the target wait for ever.
    EventManager::Subscribe(EventManagerType::BoosterCancle, this, &BoosterTutorial::OnBoosterCancel);
    WaitForCell(1, Wait::Kind::TargetCell);
}

void BoosterTutorial::OnTargetClick(Match3::Slot*) {
    if (m_ended) return;
    EndTargetStep(true);
}

void BoosterTutorial::OnBoosterCancel(const std::any&) {
    if (m_ended) return;
    EndTargetStep(false);
}

// A cancelled booster passes false: row 1 is logged but not reported. The guide still ends through
// Finish, so the finish callback runs and not the skip one.
void BoosterTutorial::EndTargetStep(bool report) {
    if (report) Report(1);
    RowDone(1);
    ClosePanel();
    RemoveTargetHandler();
    EventManager::Unsubscribe(EventManagerType::BoosterCancle, this, &BoosterTutorial::OnBoosterCancel);
    Finish();
}

void BoosterTutorial::RemoveTargetHandler() {
    if (Match3::ControlAssistant* control = m_control.Get())
        control->onClick.RemoveListener({this, &BoosterTutorial::OnTargetClick});
    // Finish calls this again through Unsubscribe; after the reset that second pass finds no
    // control.
    m_control.Reset();
}

void BoosterTutorial::Unsubscribe() {
    EventManager::Unsubscribe(EventManagerType::BoosterSelected, this, &BoosterTutorial::OnBoosterSelected);
    EventManager::Unsubscribe(EventManagerType::BoosterCancle, this, &BoosterTutorial::OnBoosterCancel);
    RemoveTargetHandler();
}

// --- BoosterShuffleTutorial -----------------------------------------------------------------------

void BoosterShuffleTutorial::Init() {
    // Raised before the goal panel closes, so the flag already holds while that panel is open.
    SetGuidingShuffle(true);
    BaseTutorial::Init();
}

void BoosterShuffleTutorial::OnTargetViewClose(const std::any& arg) {
    BaseTutorial::OnTargetViewClose(arg);
    if (m_ended || !RowAt(0)) return;
    ShowRow(0);
    EventManager::Subscribe(EventManagerType::BoosterSelected, this,
                            &BoosterShuffleTutorial::OnBoosterSelected);
    OnNext = [] {};
    WaitFor(Wait::Kind::Booster, BoosterButtonOf(*RowAt(0)));
}

void BoosterShuffleTutorial::OnBoosterSelected(const std::any&) {
    if (m_ended) return;
    // The overlay must close here, as neither the launch handler nor Finish closes it.
    ClosePanel();
    EventManager::Unsubscribe(EventManagerType::BoosterSelected, this,
                              &BoosterShuffleTutorial::OnBoosterSelected);
    EventManager::Subscribe(EventManagerType::BoosterLaunch, this, &BoosterShuffleTutorial::OnBoosterLaunch);
    WaitFor(Wait::Kind::ShuffleButton);
}

void BoosterShuffleTutorial::OnBoosterLaunch(const std::any&) {
    if (m_ended) return;
    RowDone(0);
    Finish();
}

void BoosterShuffleTutorial::Finish() {
    // The base method has the same test, but the flag is written before it runs. It is lowered
    // first because the base method runs the finish callback, which would otherwise still see it
    // raised.
    if (m_ended) return;
    // The guide no longer holds the board: a board stuck later shuffles by itself again.
    SetGuidingShuffle(false);
    BaseTutorial::Finish();
}

// Reached through Cancel, and so through Abort; Finish does not come here and lowers the flag
// itself.
void BoosterShuffleTutorial::OnStopped() {
    SetGuidingShuffle(false);
}

void BoosterShuffleTutorial::Unsubscribe() {
    EventManager::Unsubscribe(EventManagerType::BoosterSelected, this,
                              &BoosterShuffleTutorial::OnBoosterSelected);
    EventManager::Unsubscribe(EventManagerType::BoosterLaunch, this,
                              &BoosterShuffleTutorial::OnBoosterLaunch);
}
