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
#include "src/boosters/goals/CollectionFlight.h"
#include "src/boosters/goals/GoalTables.h"
#include "src/boosters/goals/TargetCounter.h"
#include "src/rules/SessionInfo.h"

LV_REGISTER_COMPONENT(Match3::CollectionGoal)

namespace Match3 {

void CollectionGoal::SetInfo(const LevelGoalInfo& info, SessionInfo* session) {
    ILevelGoal::SetInfo(info, session);
    m_session = session;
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

void CollectionGoal::OnSlotContentIncrease() {
    Control();
}

int CollectionGoal::GetElementCount(int elementId) {
    return ILiveContent::Count<ISlotContent>(
        [elementId](ISlotContent* c) { return c->elementId == elementId && !c->willbeDestroyed; });
}

void CollectionGoal::OnSlotContentPrepareToDestroy(ISlotContent* content) {
    if (!content) return;
    if (!toDestroyAllTargets && counts.count < 1) return;
    if (content->elementId != counts.goalId) return;
    --counts.count;
    ++counts.collectCount;
    if (NoCollectionEff || !collectionEffect) {
        Control();
        return;
    }
    if (m_session) m_session->AddScorePoint(GoalTables::CollectScore(content->elementId));
    if (content->hitReason == HitReason::BombExplosion) BoardHooks::Get().addLevelCounter("totalBoostTarget", 1);
    try {
        TargetCounter* live = _counter.Get();
        if (!live || !live->nodeTarget) throw std::runtime_error("no counter to fly to");
        _counterPosition = live->nodeTarget->Position();
        CollectionFlight::Request flight;
        flight.from = content;
        flight.effectName = collectionEffect->Root().name;
        if (!NoSetIcon)
            flight.iconName = content->GetGoalIconName(GoalTables::GoalIcon(counts.goalId), ItemColor::Unknown);
        flight.target = _counterPosition;
        Engine::Handle<CollectionGoal> self = this;
        flight.onReach = [self] {
            if (CollectionGoal* g = self.Get()) g->Control();
        };
        CollectionFlight::run(std::move(flight));
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        Engine::Log::Warning("collect effect  colorCounters is null");
    }
}

bool CollectionGoal::IsComplete() {
    return toDestroyAllTargets ? GetElementCount(counts.goalId) < 1 : counts.count < 1;
}

int CollectionGoal::GetCount(ItemColor) {
    return toDestroyAllTargets ? GetElementCount(counts.goalId) : counts.count;
}

void CollectionGoal::ShowValue(TargetCounter* c) {
    const int value = toDestroyAllTargets ? GetElementCount(counts.goalId) : counts.count;
    counts.count = value;
    if (IsComplete()) {
        Project::OnSingleTargetReached.Invoke(nullptr);
        c->Complete();
    } else {
        c->ShowValue(std::to_string(value), !NoCollectionEff);
    }
}

std::vector<TargetCounter*> CollectionGoal::GetCurrentCounters(SessionInfo*, bool isTarget) {
    if (!counter) return {};
    TargetCounter* c = Content::Emit<TargetCounter>(counter->Root().name, ContentType::TargetCounter);
    if (!c) return {};
    if (isTarget) {
        _counter = c;
        c->SetGoal(this);
    }
    return {c};
}

std::vector<TargetCounter*> CollectionGoal::GetPreviewCounters(ILevelGoal* goal, const LevelDesign& design,
                                                               LevelGoalInfo& info, PreviewType type) {
    if (!counter) return {};
    TargetCounter* c = Content::Emit<TargetCounter>(counter->Root().name, ContentType::TargetCounter);
    if (!c) return {};
    switch (type) {
    case PreviewType::Target: {
        int value = info[targetCount_parameter].Int();
        if (toDestroyAllTargets) {
            value = 0;
            const std::string targetName = target ? target->Root().name : std::string();
            for (const SlotSettings& slot : design.slots)
                for (const SlotContent& content : slot.content)
                    if (content.name == targetName) {
                        ++value;
                        break;
                    }
        }
        c->ShowValue(std::to_string(value), true);
        break;
    }
    case PreviewType::Current:
        if (goal) goal->ShowValue(c);
        break;
    case PreviewType::Complete:
        c->Complete();
        break;
    }
    return {c};
}

int CollectionGoal::GetAssess(Slot* slot) {
    if (!slot) return 0;
    bool holds = false;
    for (ISlotContent* c : slot->Content())
        if (c && c->elementId == counts.goalId) holds = true;
    ISlotContent* current = slot->GetCurrentContent();
    return holds && current && current->destroyable() ? 3 : 0;
}

} // namespace Match3
