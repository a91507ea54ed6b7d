#include "src/rules/LevelRule.h"

#include "engine/core/Log.h"
#include "src/app/DebugUtil.h"
#include "src/rules/ControlAssistant.h"

namespace Match3 {

void LevelRule::Initialize() {
    Initialized = true;
}

void LevelRule::Run() {
    StartCoroutine(_Session());
    if (ControlAssistant* control = ControlAssistant::main.Get())
        StartCoroutine(control->ControlRoutine(this));
    else
        Log("no touch control in the scene: taps are not read");
}

void LevelRule::SetMode(PlayingMode newMode) {
    if (GetMode() != PlayingMode::Wait) {
        Engine::Log::Error("You can change playing mode only when current mode is Wait");
        return;
    }
    mode = newMode;
}

void LevelRule::Log(const std::string& text) const {
    DebugUtil::Log("LR:" + text);
}
void LevelRule::MatchLog(const std::string& text) {
    DebugUtil::Log("MatchLR:" + text);
}
void LevelRule::MatchLogError(const std::string& text) {
    DebugUtil::LogError("MatchLR:" + text);
}

} // namespace Match3
