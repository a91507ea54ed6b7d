#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "src/board/ILiveContent.h"
#include "src/board/SceneAssistant.h"
#include "src/rules/PlayingMode.h"

namespace Match3 {

// Runs the boosters queued on the session one after the other while the rule is in its booster
// mode: each listed booster is made afresh from its template, placed under the field and run to its
// end. A booster may lend the rule a mode to report while it runs (`boosterMode`).
class BoosterAssistant : public SceneAssistant<BoosterAssistant> {
public:
    // What the rule's GetMode answers while in booster mode, when set; only ever cleared here.
    std::optional<PlayingMode> boosterMode;
    // The booster now running.
    Engine::Handle<ILiveContent> currentLogic;
    // Cleared by the rule before boosters run, set by Cancel.
    bool CancelBooster = false;

    // Takes its own copy of the list, since boosters may queue more on the session while they run.
    Engine::Routine Run(std::vector<Engine::Handle<ILiveContent>> boosters);
    // Marks the run cancelled and ends the running booster when it is one of several uses.
    void Cancel();

private:
    static void Log(const std::string& text);
};

} // namespace Match3
