/*
 * Runs a goal about one kind of piece, either as a countdown from a parameter or by asking the
 * board how many pieces are left. SetInfo subscribes to the project's piece events and fills the
 * counts; each matching piece about to be destroyed then moves the counts and either calls Control
 * at once or starts a flight to the counter. ShowValue writes the current number to a counter, and
 * OnKill undoes the subscription. Completion and the displayed value switch on the same flag,
 * toDestroyAllTargets, so the two have to be changed together.
 */
#include "src/boosters/goals/CollectionGoal.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/BoardHooks.h"
#include "src/board/Content.h"
#include "src/board/ISlotContent.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/boosters/goals/GoalParts.h"
#include "src/boosters/goals/GoalTables.h"
#include "src/boosters/goals/TargetCounter.h"
#include "src/rules/SessionInfo.h"

LV_REGISTER_COMPONENT(Match3::CollectionGoal)

namespace Match3 {

void CollectionGoal::SetInfo(const LevelGoalInfo& info, SessionInfo* session) {
    ILevelGoal::SetInfo(info, session);
    m_session = session;
    // SetInfo may run again on a goal that is still subscribed; the flag keeps one destroyed piece
    // from being counted twice.
    if (!m_listening) {
        Project::onSlotContentPrepareToDestroy.Add({this, &CollectionGoal::OnSlotContentPrepareToDestroy});
        Project::onSlotContentIncreate.Add({this, &CollectionGoal::OnSlotContentIncrease});
        m_listening = true;
    }
    counts.goalId = info.goalId;
    counts.Start(goalInfo[targetCount_parameter].Int());
}

void CollectionGoal::OnKill() {
    // A pooled goal must not keep counting for the next level.
    if (m_listening) {
        Project::onSlotContentPrepareToDestroy.Remove({this, &CollectionGoal::OnSlotContentPrepareToDestroy});
        Project::onSlotContentIncreate.Remove({this, &CollectionGoal::OnSlotContentIncrease});
        m_listening = false;
    }
    _counter = nullptr;
    ILevelGoal::OnKill();
}

// A new piece can raise the live count, which matters when toDestroyAllTargets is set: a goal that
// stood at zero is then no longer complete.
void CollectionGoal::OnSlotContentIncrease() {
    Control();
}

int CollectionGoal::GetElementCount(int elementId) {
    return ILiveContent::Count<ISlotContent>(
        [elementId](ISlotContent* c) { return c->elementId == elementId && !c->willbeDestroyed; });
}

void CollectionGoal::OnSlotContentPrepareToDestroy(ISlotContent* content) {
    if (!content) return;
    // A countdown stops at zero. With one piece left and two destroyed, the first brings the count
    // to 0 and the second returns here, without score or flight. With toDestroyAllTargets the
    // stored count does not decide completion, so it does not gate anything either.
    if (!toDestroyAllTargets && counts.count < 1) return;
    if (content->elementId != counts.goalId) return;
    --counts.count;
    ++counts.collectCount;
    // With no flight there is no arrival to wait for, so Control runs now; this path returns
    // before the score and boost steps below.
    if (NoCollectionEff || !collectionEffect) {
        Control();
        return;
    }
    if (m_session) m_session->AddScorePoint(GoalTables::CollectScore(content->elementId));
    GoalParts::CountBoostTarget(content);
    const std::string icon =
        NoSetIcon ? std::string()
                  : content->GetGoalIconName(GoalTables::GoalIcon(counts.goalId), ItemColor::Unknown);
    GoalParts::FlyToCounter(this, content, _counter.Get(), collectionEffect->Root().name, icon, false,
                            ItemColor::Unknown, &_counterPosition);
}

// Pieces already marked for destruction are left out of the live count, so the goal is complete as
// soon as the last one is marked, before it has left the board.
bool CollectionGoal::IsComplete() {
    return toDestroyAllTargets ? GetElementCount(counts.goalId) < 1 : counts.count < 1;
}

int CollectionGoal::GetCount(ItemColor) {
    return toDestroyAllTargets ? GetElementCount(counts.goalId) : counts.count;
}

void CollectionGoal::ShowValue(TargetCounter* c) {
    const int value = toDestroyAllTargets ? GetElementCount(counts.goalId) : counts.count;
    // Stores the board's number so that count() and GetInfo agree with the counter: a stored 5
    // with 3 live pieces becomes 3. For a countdown this changes nothing.
    counts.count = value;
    if (IsComplete()) {
        Project::OnSingleTargetReached.Invoke(nullptr);
        c->Complete();
    } else {
        c->ShowValue(std::to_string(value), !NoCollectionEff);
    }
}

std::vector<TargetCounter*> CollectionGoal::GetCurrentCounters(SessionInfo*, bool isTarget) {
    TargetCounter* c = GoalParts::LiveCounter(counter, this, isTarget, _counter);
    if (!c) return {};
    return {c};
}

std::vector<TargetCounter*> CollectionGoal::GetPreviewCounters(ILevelGoal* goal, const LevelDesign& design,
                                                               LevelGoalInfo& info, PreviewType type) {
    auto targetValue = [&] {
        if (!toDestroyAllTargets) return info[targetCount_parameter].Int();
        // Every piece of the goal's kind the design places.
        int value = 0;
        const std::string targetName = target ? target->Root().name : std::string();
        for (const SlotSettings& slot : design.slots)
            for (const SlotContent& content : slot.content)
                if (content.name == targetName) {
                    ++value;
                    // A slot adds at most one, even if its content list names the target twice.
                    break;
                }
        return value;
    };
    TargetCounter* c = GoalParts::PreviewCounter(counter, this, goal, info.goalId, type, targetValue);
    if (!c) return {};
    return {c};
}

int CollectionGoal::GetAssess(Slot* slot) {
    return GoalParts::AssessElement(slot, counts.goalId);
}

std::vector<std::string> CollectionGoal::MissingParts() const {
    std::vector<std::string> missing;
    if (!counter) missing.push_back("counter");
    // A template that turns flights off is complete without a flight template, so only the others
    // report it.
    if (!collectionEffect && !NoCollectionEff) missing.push_back("collectionEffect");
    return missing;
}

} // namespace Match3
