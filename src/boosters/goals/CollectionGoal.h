#pragma once
#include <memory>

#include "engine/core/Vector.h"
#include "engine/templates/Template.h"
#include "src/boosters/goals/GoalCounts.h"
#include "src/boosters/goals/ILevelGoal.h"

namespace Match3 {

class ISlotContent;

// Counts down the pieces of one element (the entry's goal id) from the "count" parameter, or, with
// `toDestroyAllTargets`, follows how many of them are still on the board.
class CollectionGoal : public ILevelGoal {
public:
    static inline const std::string targetCount_parameter = "count";

    std::shared_ptr<Engine::Template> counter;          // the counter template, made by name
    std::shared_ptr<Engine::Template> collectionEffect; // the flight template, made by name
    std::shared_ptr<Engine::Template> target;           // the piece this goal is about
    bool toDestroyAllTargets = false;
    bool refreshEveryRound = false;
    bool NoCollectionEff = false;
    bool NoSetIcon = false;
    CollectionCount counts;
    Engine::Handle<TargetCounter> _counter;
    Engine::Vector3 _counterPosition;

    int count() const { return counts.count; }

    void SetInfo(const LevelGoalInfo& info, SessionInfo* session) override;
    void OnKill() override;
    void OnSlotContentPrepareToDestroy(ISlotContent* content);
    void OnSlotContentIncrease();
    // Live pieces of the element not yet marked for destruction.
    static int GetElementCount(int elementId);

    bool IsComplete() override;
    bool IsFailed() override { return false; }
    GoalControlEvent* GetControlEvent() override { return nullptr; }
    int GetCount(ItemColor color) override;
    void ShowValue(TargetCounter* counter) override;
    std::vector<TargetCounter*> GetCurrentCounters(SessionInfo* session, bool isTarget) override;
    std::vector<TargetCounter*> GetPreviewCounters(ILevelGoal* goal, const LevelDesign& design,
                                                   LevelGoalInfo& info, PreviewType type) override;
    std::string GetInfo() override { return counts.Info(); }
    std::string GetProgressInfo(int move) override { return counts.ProgressInfo(move); }
    int GetAssess(Slot* slot) override;
    std::vector<std::string> MissingParts() const override;

    LV_FIELDS_DERIVED(CollectionGoal, ILevelGoal, counter, collectionEffect, target, toDestroyAllTargets,
                      refreshEveryRound, NoCollectionEff, NoSetIcon)

private:
    SessionInfo* m_session = nullptr;
    bool m_listening = false;
};

} // namespace Match3
