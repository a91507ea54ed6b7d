#pragma once
#include "engine/routine/Routine.h"

class BaseUI;

// The step both sign-in panels end with: the home scene is asked for, the start-up timing is recorded
// and reported, and the panel closes a moment later so the curtain covers the switch.
class HomeSceneEntry {
public:
    static constexpr const char* Sound = "Audio/Sound/power_gotoHistory";
    static constexpr const char* HomeScene = "HomeScene";
    static constexpr const char* StepName = "HomeScene load";
    static constexpr double CloseDelay = 0.1;

    // Loads the home scene, records the step and reports the step times, then waits CloseDelay and
    // closes `panel` (when it still exists). Runs on the panel, so it ends if the panel goes first.
    static Engine::Routine LoadAndClose(BaseUI* panel);
};
