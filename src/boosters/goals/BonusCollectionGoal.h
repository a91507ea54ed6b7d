#pragma once
#include <memory>

#include "engine/core/Vector.h"
#include "engine/templates/Template.h"
#include "src/boosters/goals/GoalCounts.h"
#include "src/boosters/goals/ILevelGoal.h"

namespace Match3 {

class ISlotContent;

// Counts the pieces of one element up without limit (the coins of a bonus level). It is never reached,
// so a level holding one is played until its moves are spent.
class BonusCollectionGoal : public ILevelGoal {
public:
    static inline const std::string targetCount_parameter = "count";
    static inline const std::string flightName = "CommonCollectionEffect";

    std::shared_ptr<Engine::Template> counter;
    std::shared_ptr<Engine::Template> collectionEffect; // not read: flights are the common kind
    std::shared_ptr<Engine::Template> target;           // not read
    bool toDestroyAllTargets = false;                   // not read
    bool refreshEveryRound = false;                     // not read
    CollectionCount counts;
    Engine::Handle<TargetCounter> _counter;
    Engine::Vector3 _counterPosition;

    void SetInfo(const LevelGoalInfo& info, SessionInfo* session) override;
    void OnKill() override;
    void OnSlotContentPrepareToDestroy(ISlotContent* content);
    void OnSlotContentIncrease() { Control(); }

    bool IsComplete() override { return false; }
    bool IsFailed() override { return false; }
    GoalControlEvent* GetControlEvent() override { return nullptr; }
    int GetCount(ItemColor) override { return counts.collectCount; }
    void ShowValue(TargetCounter* counter) override;
    std::vector<TargetCounter*> GetCurrentCounters(SessionInfo* session, bool isTarget) override;
    std::vector<TargetCounter*> GetPreviewCounters(ILevelGoal* goal, const LevelDesign& design,
                                                   LevelGoalInfo& info, PreviewType type) override;
    std::string GetInfo() override { return counts.Info(); }
    std::string GetProgressInfo(int move) override { return counts.ProgressInfo(move); }
    int GetAssess(Slot* slot) override;
    std::vector<std::string> MissingParts() const override;

    LV_FIELDS_DERIVED(BonusCollectionGoal, ILevelGoal, counter, collectionEffect, target, toDestroyAllTargets,
                      refreshEveryRound)

private:
    SessionInfo* m_session = nullptr;
    bool m_listening = false;
};

} // namespace Match3
