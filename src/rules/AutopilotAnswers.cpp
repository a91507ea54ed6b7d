#include "src/rules/AutopilotAnswers.h"

#include "engine/app/Input.h"
#include "engine/app/InputScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/render/SceneWalk.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"

namespace Match3 {

const std::vector<std::string>& AutopilotAnswers::Buttons() {
    // The win panel's close, and the fail panel's close, which declines the extra moves (never its
    // offer of them).
    static const std::vector<std::string> buttons{"GameWinPanel/root/CloseButton", "GameFailPanel/bg/CloseButton"};
    return buttons;
}

void AutopilotAnswers::Update() {
    // Looked for once per interval, not every frame: a panel waits for its answer anyway. Unscaled,
    // so a panel that pauses the game is still answered.
    const double now = Engine::Time::UnscaledTime();
    if (m_lastLook >= 0 && now - m_lastLook < kInterval) return;
    m_lastLook = now;
    for (const std::string& path : Buttons()) {
        Engine::GameObject* button = nullptr;
        Engine::ForEachActiveObject([&](Engine::GameObject* go) {
            if (!Engine::PathMatches(go, path)) return true;
            if (auto* selectable = go->GetComponent<Engine::UI::Selectable>();
                selectable && !selectable->IsInteractable())
                return true;
            button = go;
            return false;
        });
        if (!button) continue;
        Engine::UI::Canvas::ForceUpdateCanvases();
        const auto centre = Engine::ScreenCentre(button);
        if (!centre) continue;
        Engine::Input::SimulateClick(*centre);
        ++taps;
        return;
    }
}

} // namespace Match3
