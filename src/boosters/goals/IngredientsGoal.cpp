/*
 * Listens for destroyed slot contents and counts those whose element id is the wanted ingredient.
 * SetInfo starts the listening and loads the count, Collect updates score and counts and sends the
 * icon off, and OnKill stops the listening. This goal has no control event, so a collected piece
 * shows on the counter when its flight lands and calls Control.
 */
#include "src/boosters/goals/IngredientsGoal.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/board/IChip.h"
#include "src/board/ISlotContent.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/boosters/goals/GoalParts.h"
#include "src/boosters/goals/GoalTables.h"
#include "src/boosters/goals/TargetCounter.h"
#include "src/rules/SessionInfo.h"

LV_REGISTER_COMPONENT(Match3::IngredientsGoal)
LV_REGISTER_COMPONENT(Match3::BigIngredientsGoal)

namespace Match3 {

// The ingredient pieces are told apart by their element (the element-id table names both kinds), so the
// goal needs nothing of the piece classes above it.
bool IngredientsGoal::IsIngredient(const ISlotContent* content) {
    if (!content) return false;
    const int id = GoalTables::IngredientId();
    // The range test keeps an unknown id of -1 from matching a piece that itself carries -1.
    return id >= 0 && content->elementId == id;
}

bool IngredientsGoal::IsBigIngredient(const ISlotContent* content) {
    if (!content) return false;
    const int id = GoalTables::BigIngredientId();
    return id >= 0 && content->elementId == id;
}

void IngredientsGoal::SetInfo(const LevelGoalInfo& info, SessionInfo* session) {
    ILevelGoal::SetInfo(info, session);
    m_session = session;
    // The flag keeps a second SetInfo from adding the listener twice, while the counts below
    // restart each time.
    if (!m_listening) {
        Project::onSlotContentDestroyed.Add({this, &IngredientsGoal::OnContentDestroyed});
        m_listening = true;
    }
    targetCount = totalCount = goalInfo[targetCount_parameter].Int();
    collectCount = 0;
}

void IngredientsGoal::OnKill() {
    if (m_listening) {
        Project::onSlotContentDestroyed.Remove({this, &IngredientsGoal::OnContentDestroyed});
        m_listening = false;
    }
    _counter = nullptr;
    ILevelGoal::OnKill();
}

void IngredientsGoal::OnContentDestroyed(ISlotContent* content) {
    if (IsIngredient(content)) Collect(content, false);
}

// The base class registers this virtual method by member pointer, so the big kind needs no
// registration of its own.
void BigIngredientsGoal::OnContentDestroyed(ISlotContent* content) {
    if (IsBigIngredient(content)) Collect(content, true);
}

void IngredientsGoal::Collect(ISlotContent* content, bool nativeSize) {
    if (m_session) m_session->AddScorePoint(GoalTables::CollectScore(content->elementId));
    // The counts change before the flight starts, so they do not depend on its result. With a
    // count of 2, three arrivals leave targetCount at -1 and collectCount at 3.
    --targetCount;
    ++collectCount;
    GoalParts::FlyToCounter(this, content, _counter.Get(), flightName, GoalTables::GoalIcon(goalInfo.goalId),
                            nativeSize, ItemColor::Unknown, &_counterPosition);
}

void IngredientsGoal::ShowValue(TargetCounter* c) {
    // Once Complete has marked the counter, Control passes over it, so the completion effects are
    // not replayed by later arrivals.
    if (IsComplete())
        c->Complete();
    else
        c->ShowValue(std::to_string(targetCount), true);
}

std::vector<TargetCounter*> IngredientsGoal::GetCurrentCounters(SessionInfo*, bool isTarget) {
    TargetCounter* c = GoalParts::LiveCounter(counter, this, isTarget, _counter);
    if (!c) return {};
    return {c};
}

std::vector<TargetCounter*> IngredientsGoal::GetPreviewCounters(ILevelGoal* goal, const LevelDesign&,
                                                                LevelGoalInfo& info, PreviewType type) {
    // The target comes from the record passed in, not from targetCount, so a preview works on a
    // goal that never had SetInfo called.
    TargetCounter* c = GoalParts::PreviewCounter(counter, this, goal, info.goalId, type, [&] { return info[targetCount_parameter].Int(); });
    if (!c) return {};
    return {c};
}

std::string IngredientsGoal::GetInfo() {
    return "{" + std::to_string(goalInfo.goalId) + ":" + std::to_string(targetCount) + "}";
}

std::string IngredientsGoal::GetProgressInfo(int move) {
    // Goal id 7 with two collected at move 5 gives {"id":7,"count":2,"move":5}; GetInfo reports
    // the remaining count instead.
    return "{\"id\":" + std::to_string(goalInfo.goalId) + ",\"count\":" + std::to_string(collectCount) +
           ",\"move\":" + std::to_string(move) + "}";
}

int IngredientsGoal::GetAssess(Slot* slot) {
    if (!slot) return 0;
    LevelDesign* design = nullptr;
    if (m_session) design = &m_session->design();
    // Without a session the field height is unknown, so the scan covers the 64 rows above the
    // slot.
    const int height = design ? design->fieldSize().y : slot->y() + 64;
    // Looks up the column from the next row: from y 3 with height 9 it tests rows 4 to 9. Gaps are
    // skipped, and an ingredient of either kind scores 10 for both goal classes.
    for (int y = slot->y() + 1; y <= height; ++y) {
        Slot* above = Slot::HasSlot(slot->x(), y);
        if (!above) continue;
        IChip* chip = above->chip();
        if (chip && (IsIngredient(chip) || IsBigIngredient(chip))) return 10;
    }
    return 0;
}

std::vector<std::string> IngredientsGoal::MissingParts() const {
    if (!counter) return {"counter"};
    return {};
}

} // namespace Match3
