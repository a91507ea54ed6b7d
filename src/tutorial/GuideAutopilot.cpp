/*
 * Answers a running guide with simulated clicks. Hold takes the board out of autopilot mode,
 * Update looks at the current machine's wait at intervals and clicks the point TapPoint finds for
 * it, and Release requests autopilot mode again, which a later Update sets. Points are looked up
 * afresh for each tap, so a missing object, slot or camera means no click at this look and another
 * try at the next.
 */
#include "src/tutorial/GuideAutopilot.h"

#include <string>

#include "engine/app/Input.h"
#include "engine/app/InputScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneWalk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "src/board/Slot.h"
#include "src/level_ui/booster/BoosterTip.h"
#include "src/rules/ControlAssistant.h"
#include "src/tutorial/GuideManager.h"
#include "src/tutorial/GuideOverlay.h"

namespace {

using Match3::ControlAssistant;
using Kind = BaseTutorial::Wait::Kind;

ControlAssistant* Control() {
    return ControlAssistant::main.Get();
}

// The first active object whose path ends in `path` and whose button (if any) takes presses.
Engine::GameObject* FindPressable(const std::string& path) {
    Engine::GameObject* found = nullptr;
    // Returning true goes on with the walk and false stops it, so a button that is not
    // interactable is passed over and a later match can still be found.
    Engine::ForEachActiveObject([&](Engine::GameObject* go) {
        if (!Engine::PathMatches(go, path)) return true;
        if (auto* selectable = go->GetComponent<Engine::UI::Selectable>();
            selectable && !selectable->IsInteractable())
            return true;
        found = go;
        return false;
    });
    return found;
}

std::optional<Engine::Vector2> CentreOf(Engine::GameObject* go) {
    // Lets the result of FindPressable go straight in when nothing matched.
    if (!go) return std::nullopt;
    // A panel shown in this frame may not be laid out yet, so the layout is brought up to date
    // before its centre is measured.
    Engine::UI::Canvas::ForceUpdateCanvases();
    return Engine::ScreenCentre(go);
}

std::optional<Engine::Vector2> CellPoint(Match3::int2 cell) {
    Match3::Slot* slot = Match3::Slot::allActive.Get(cell);
    if (!slot) return std::nullopt;
    ControlAssistant* control = Control();
    // The control's own camera comes first; the main camera stands in when there is no control or
    // it has none set.
    Engine::Camera* camera =
        control && control->controlCamera ? control->controlCamera.Get() : Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Engine::Vector3 p = camera->WorldToScreenPoint(slot->transform()->Position());
    return Engine::Vector2{p.x, p.y};
}

std::optional<Engine::Vector2> ShuffleButtonPoint() {
    std::optional<Engine::Vector2> point;
    Engine::ForEachActiveObject([&](Engine::GameObject* go) {
        auto* tip = go->GetComponent<BoosterTip>();
        if (!tip) return true;
        if (Engine::UI::Button* button = tip->shuffleBtn.Get();
            button && button->gameObject()->ActiveInHierarchy())
            point = CentreOf(button->gameObject());
        // The first BoosterTip ends the walk even when its shuffle button is hidden, and the point
        // then stays empty.
        return false;
    });
    return point;
}

} // namespace

std::optional<Engine::Vector2> GuideAutopilot::TapPoint(const BaseTutorial::Wait& wait) {
    switch (wait.kind) {
    case Kind::Nothing:
        return std::nullopt;
    case Kind::Cell:
    case Kind::TargetCell:
        return CellPoint(wait.cell);
    case Kind::Mask:
        return CentreOf(FindPressable("UITutorialPanel/mask"));
    case Kind::Booster:
        // BoosterButtonOf gives 0 for a row that names no button. Button 2 leads to the path
        // ending in "BoosterItem2".
        if (wait.booster < 1) return std::nullopt;
        return CentreOf(FindPressable("LevelBottom/bg/content/BoosterItem" + std::to_string(wait.booster)));
    case Kind::ShuffleButton:
        return ShuffleButtonPoint();
    }
    return std::nullopt;
}

void GuideAutopilot::Hold() {
    m_holding = true;
    // Drops a restore left from the previous guide, which would otherwise switch the board back to
    // autopilot during this one.
    m_restorePending = false;
    m_seen.reset();
    // The board reads the taps as from a player while the guide runs.
    if (ControlAssistant* control = Control();
        control && control->GetMode() == ControlAssistant::ControlMode::Autopilot)
        control->ChangeMode(ControlAssistant::ControlMode::Regular);
}

void GuideAutopilot::Release() {
    // Without a Hold before it, a release must not request autopilot mode.
    if (!m_holding) return;
    m_holding = false;
    m_restorePending = true;
    m_seen.reset();
}

void GuideAutopilot::Update() {
    if (m_restorePending) {
        // A booster launched at the guide's end still holds the taps: the level's autopilot takes
        // over once the board is back in its ordinary control.
        ControlAssistant* control = Control();
        if (!control) {
            // With no board control to switch, the request is dropped and does not carry over to a
            // later board.
            m_restorePending = false;
        } else if (control->GetMode() == ControlAssistant::ControlMode::Regular) {
            control->ChangeMode(ControlAssistant::ControlMode::Autopilot);
            m_restorePending = false;
        }
        return;
    }
    if (!m_holding) return;
    const double now = Engine::Time::UnscaledTime();
    // A negative m_lastLook lets the look through at once. Unscaled time keeps the interval
    // running when game time is slowed or stopped.
    if (m_lastLook >= 0 && now - m_lastLook < kInterval) return;
    m_lastLook = now;
    GuideManager* manager = GuideManager::Inst();
    BaseTutorial* machine = manager ? manager->tutorialLogic.get() : nullptr;
    if (!machine || machine->Ended()) return;
    const BaseTutorial::Wait& wait = machine->Waiting();
    // A wait is answered on the second look that sees it, so the overlay has built its row.
    if (m_seen != wait.kind) {
        m_seen = wait.kind;
        return;
    }
    // m_seen keeps its value after a tap, so a wait that stays the same is tapped again at each
    // later look until the machine moves on.
    if (std::optional<Engine::Vector2> point = TapPoint(wait)) {
        Engine::Input::SimulateClick(*point);
        ++taps;
    }
}
