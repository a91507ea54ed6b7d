/*
 * Counts destroyed pieces of one element towards a level goal and shows the progress on a counter.
 * SetInfo subscribes to the board's content events and starts the count; each matching piece about
 * to be destroyed then adds to the count and score and flies to the counter. OnKill undoes the
 * subscription. `counts` is shared by the event handler, the counters and the assessment.
 */
#include "src/boosters/goals/BonusCollectionGoal.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/board/ISlotContent.h"
#include "src/board/Project.h"
#include "src/board/design/LevelDesign.h"
#include "src/boosters/goals/GoalParts.h"
#include "src/boosters/goals/GoalTables.h"
#include "src/boosters/goals/TargetCounter.h"
#include "src/rules/SessionInfo.h"

LV_REGISTER_COMPONENT(Match3::BonusCollectionGoal)

namespace Match3 {

void BonusCollectionGoal::SetInfo(const LevelGoalInfo& info, SessionInfo* session) {
    ILevelGoal::SetInfo(info, session);
    m_session = session;
    // Guards against a second subscription when SetInfo runs again, which would count each piece
    // twice; the goal id and count are still set anew.
    if (!m_listening) {
        Project::onSlotContentPrepareToDestroy.Add(
            {this, &BonusCollectionGoal::OnSlotContentPrepareToDestroy});
        Project::onSlotContentIncreate.Add({this, &BonusCollectionGoal::OnSlotContentIncrease});
        m_listening = true;
    }
    counts.goalId = info.goalId;
    counts.Start(goalInfo[targetCount_parameter].Int());
}

void BonusCollectionGoal::OnKill() {
    // Removal names the same object and method pairs as SetInfo, and it must happen before the
    // goal goes away, or the events would still call into it.
    if (m_listening) {
        Project::onSlotContentPrepareToDestroy.Remove(
            {this, &BonusCollectionGoal::OnSlotContentPrepareToDestroy});
        Project::onSlotContentIncreate.Remove({this, &BonusCollectionGoal::OnSlotContentIncrease});
        m_listening = false;
    }
    _counter = nullptr;
    ILevelGoal::OnKill();
}

void BonusCollectionGoal::OnSlotContentPrepareToDestroy(ISlotContent* content) {
    if (!content || content->elementId != counts.goalId) return;
    // The count rises as soon as destruction is announced and does not wait for the flight to
    // reach the counter.
    ++counts.collectCount;
    // Without a session the piece still counts but earns no score.
    if (m_session) m_session->AddScorePoint(GoalTables::CollectScore(content->elementId));
    GoalParts::CountBoostTarget(content);
    GoalParts::FlyToCounter(this, content, _counter.Get(), flightName,
                            content->GetGoalIconName(GoalTables::GoalIcon(counts.goalId), ItemColor::Unknown),
                            false, ItemColor::Unknown, &_counterPosition);
}

void BonusCollectionGoal::ShowValue(TargetCounter* c) {
    // Shows how many have been collected, not how many remain.
    c->ShowValue(std::to_string(counts.collectCount), true);
}

std::vector<TargetCounter*> BonusCollectionGoal::GetCurrentCounters(SessionInfo*, bool isTarget) {
    TargetCounter* c = GoalParts::LiveCounter(counter, this, isTarget, _counter);
    if (!c) return {};
    return {c};
}

std::vector<TargetCounter*> BonusCollectionGoal::GetPreviewCounters(ILevelGoal* goal, const LevelDesign&,
                                                                    LevelGoalInfo& info, PreviewType type) {
    // The count is passed as a function, so it is read when called and not fixed at this point.
    TargetCounter* c = GoalParts::PreviewCounter(counter, this, goal, info.goalId, type, [&] { return counts.collectCount; });
    if (!c) return {};
    return {c};
}

int BonusCollectionGoal::GetAssess(Slot* slot) {
    return GoalParts::AssessElement(slot, counts.goalId);
}

std::vector<std::string> BonusCollectionGoal::MissingParts() const {
    if (!counter) return {"counter"};
    return {};
}

} // namespace Match3
