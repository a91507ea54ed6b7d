#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "src/boosters/goals/ILevelGoal.h"

// A display of the live goal counters of the level being played: each time it is shown it drops what
// it held and takes fresh counters from the goals.
class TargetPanel : public Engine::Component {
public:
    void OnEnable() override;
    // The counters to show: each goal's counters for the level being played, subscribed to their goal,
    // in goal order; the goals then show their values.
    virtual std::vector<Match3::TargetCounter*> EmitCounters();
    // Drops the children and places fresh counters under the panel.
    void Refresh();
};

// A preview display of the goal counters; it produces none.
class TargetPanelPreview : public TargetPanel {
public:
    Match3::PreviewType type = Match3::PreviewType::Target;

    std::vector<Match3::TargetCounter*> EmitCounters() override { return {}; }
};
