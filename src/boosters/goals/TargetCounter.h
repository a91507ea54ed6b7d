#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Text.h"
#include "src/board/Abilities.h"
#include "src/board/ILiveContent.h"

namespace Match3 {

class ContentAnimator;
class ILevelGoal;

// A goal counter of the level HUD: the count a goal shows, the point its collection flights land on
// and the tick shown once the goal is done. Goals create, fill and complete them.
class TargetCounter : public ILiveContent, public IAnimated {
public:
    Engine::Handle<Engine::UI::Text> counter;
    Engine::Handle<Engine::Transform> nodeTarget;
    Engine::Handle<Engine::Transform> targetComplete;
    Engine::Handle<ContentAnimator> animator;
    ILevelGoal* mode = nullptr;
    bool complete = false;
    int oldValue = 0;

    // The effect row a counter shows when its count changes or it completes.
    static constexpr int kCompleteEffectRow = 44;

    void Awake() override;
    void Reset() override;

    void SetGoal(ILevelGoal* goal) { mode = goal; }
    // `value` is the count as decimal text; with `showEff` a change from a positive count flashes.
    void ShowValue(const std::string& value, bool showEff);
    void Complete();
    void PlayEffect();
    void PlayTargetCompleteAnim();
    std::vector<std::string> GetAnimationNames() override { return {"Complete"}; }

    LV_FIELDS(TargetCounter, counter, nodeTarget, targetComplete)
};

} // namespace Match3
