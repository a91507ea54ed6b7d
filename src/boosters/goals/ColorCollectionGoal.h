#pragma once
#include <map>
#include <memory>

#include "engine/core/Vector.h"
#include "engine/templates/Template.h"
#include "src/boosters/goals/GoalCounts.h"
#include "src/boosters/goals/ILevelGoal.h"

namespace Match3 {

class ISlotContent;
class TargetCounterColor;

// Counts plain chips down per colour: one target per colour the design lists ("count_0", "count_1",
// ... as many as "targetColorCount"), each colour mapped through the session's colour mask.
class ColorCollectionGoal : public ILevelGoal {
public:
    static inline const std::string TargetColorCount_parameter = "targetColorCount";
    static inline const std::string targetCount_parameter = "count";
    static inline const std::string targetColor_parameter = "color";
    static inline const std::string collectionSize_parameter = "count_{0}";
    static inline const std::string collectionSize_XMLattribute = "count";

    std::shared_ptr<Engine::Template> counter;          // the colour counter template, made by name
    std::shared_ptr<Engine::Template> collectionEffect; // only whether there is one matters
    ColorCounts colorTarget;
    std::vector<std::pair<ItemColor, Engine::Handle<TargetCounterColor>>> colorCounters;

    // Throws std::runtime_error for a listed colour the session's colour mask does not map: the
    // design and the session disagree.
    void SetInfo(const LevelGoalInfo& info, SessionInfo* session) override;
    void OnKill() override;
    void OnSlotContentPrepareToDestroy(ISlotContent* content);

    bool IsComplete() override { return colorTarget.Done(); }
    bool IsFailed() override { return false; }
    GoalControlEvent* GetControlEvent() override { return nullptr; }
    int GetCount(ItemColor color) override { return colorTarget.Remaining(color); }
    void ShowValue(TargetCounter* counter) override;
    std::vector<TargetCounter*> GetCurrentCounters(SessionInfo* session, bool isTarget) override;
    std::vector<TargetCounter*> GetPreviewCounters(ILevelGoal* goal, const LevelDesign& design,
                                                   LevelGoalInfo& info, PreviewType type) override;
    std::string GetInfo() override { return colorTarget.Info(); }
    std::string GetProgressInfo(int move) override { return colorTarget.ProgressInfo(move); }
    int GetAssess(Slot* slot) override;
    std::vector<std::string> MissingParts() const override;
    // Why a colour-goal record cannot be played with the level's colour mask; empty when it can.
    static std::string ColourProblem(const LevelGoalInfo& info, const std::map<ItemColor, ItemColor>& mask);
    static inline const std::string flightName = "CommonCollectionEffect";

    LV_FIELDS_DERIVED(ColorCollectionGoal, ILevelGoal, counter, collectionEffect)

private:
    TargetCounterColor* NewCounter(ItemColor color);
    SessionInfo* m_session = nullptr;
    bool m_listening = false;
};

} // namespace Match3
