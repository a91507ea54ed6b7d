#pragma once
#include <memory>

#include "engine/core/Vector.h"
#include "engine/templates/Template.h"
#include "src/boosters/goals/ILevelGoal.h"

namespace Match3 {

class ISlotContent;

// Counts the ingredients that reach an exit (destroyed ingredient chips, big ones left out) down from
// "count"; the count goes below zero when more arrive than were asked for.
class IngredientsGoal : public ILevelGoal {
public:
    static inline const std::string activeCount_parameter = "active";
    static inline const std::string targetCount_parameter = "count";
    static inline const std::string flightName = "CommonCollectionEffect";

    int targetCount = 0;
    int totalCount = 0;
    int collectCount = 0;
    std::shared_ptr<Engine::Template> counter;
    std::shared_ptr<Engine::Template> collectionEffect; // not read: flights are the common kind
    Engine::Handle<TargetCounter> _counter;
    Engine::Vector3 _counterPosition;

    void SetInfo(const LevelGoalInfo& info, SessionInfo* session) override;
    void OnKill() override;
    virtual void OnContentDestroyed(ISlotContent* content);

    bool IsComplete() override { return targetCount < 1; }
    bool IsFailed() override { return false; }
    GoalControlEvent* GetControlEvent() override { return nullptr; }
    int GetCount(ItemColor) override { return targetCount; }
    void ShowValue(TargetCounter* counter) override;
    std::vector<TargetCounter*> GetCurrentCounters(SessionInfo* session, bool isTarget) override;
    std::vector<TargetCounter*> GetPreviewCounters(ILevelGoal* goal, const LevelDesign& design,
                                                   LevelGoalInfo& info, PreviewType type) override;
    std::string GetInfo() override;
    std::string GetProgressInfo(int move) override;
    int GetAssess(Slot* slot) override;
    std::vector<std::string> MissingParts() const override;

    // Whether a piece is one of this goal's ingredients: a small ingredient here, a big one for the big kind.
    static bool IsIngredient(const ISlotContent* content);
    static bool IsBigIngredient(const ISlotContent* content);

    LV_FIELDS_DERIVED(IngredientsGoal, ILevelGoal, counter, collectionEffect)

protected:
    // Counts one arrived ingredient and flies its icon.
    void Collect(ISlotContent* content, bool nativeSize);

private:
    SessionInfo* m_session = nullptr;
    bool m_listening = false;
};

// Counts the big (2x2) ingredients only.
class BigIngredientsGoal : public IngredientsGoal {
public:
    void OnContentDestroyed(ISlotContent* content) override;

    LV_FIELDS_DERIVED(BigIngredientsGoal, IngredientsGoal)
};

} // namespace Match3
