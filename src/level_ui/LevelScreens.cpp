/*
 * Fills the level rule's hook table with lambdas that reach the camera, the goals panel, the
 * mascot's machine and the menu, and converts points between the board and the UI canvas. Install
 * does the wiring; each hook finds its target only when it is called, so the hooks can be set
 * before a level scene exists and keep working as scenes change. A hook whose target is absent
 * does nothing or returns an empty or fallback value. The same wiring routes both the session's
 * end and the level overlay's scene change through LevelStart::LeaveLevel.
 */
#include "src/level_ui/LevelScreens.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "src/boosters/bonus/BombsBonus.h"
#include "src/boosters/goals/CollectionFlight.h"
#include "src/level_ui/GameCamera.h"
#include "src/level_ui/GameTargetPanel.h"
#include "src/level_ui/LevelAnimStateMachine.h"
#include "src/level_ui/LevelStart.h"
#include "src/level_ui/UIGameLevel.h"
#include "src/level_ui/UILevelMenu.h"
#include "src/level_ui/panels/GameEndPanel.h"
#include "src/rules/RuleSeams.h"
#include "src/ui/UIManager.h"

namespace LevelScreens {

namespace {

void SetShown(Engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

// Uses Peek rather than Get, so asking while no level screen exists logs no error. Null also until
// LevelStart::Start has opened the menu.
UILevelMenu* Menu() {
    LevelStart* start = LevelStart::main.Peek();
    return start ? start->levelUI.Get() : nullptr;
}

Engine::Camera* FieldCamera() {
    return Engine::Camera::Main();
}

// Null when the manager is null or has no canvas, so the caller needs only one test.
Engine::UI::RectTransform* CanvasRect(UIManager* ui) {
    Engine::UI::Canvas* canvas = ui ? ui->UICanvas.Get() : nullptr;
    return canvas ? canvas->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

} // namespace

std::optional<Engine::Vector3> BoardToScreenPlane(Engine::Vector3 board) {
    Engine::Camera* field = FieldCamera();
    UIManager* ui = UIManager::Inst();
    Engine::UI::RectTransform* canvas = CanvasRect(ui);
    if (!field || !canvas) return std::nullopt;
    // Two steps: the field camera turns the board point into screen pixels, then the UI camera
    // casts that pixel onto the canvas rectangle. Only x and y are carried over.
    const Engine::Vector3 screen = field->WorldToScreenPoint(board);
    Engine::Vector3 world;
    if (!Engine::UI::RectTransformUtility::ScreenPointToWorldPointInRectangle(canvas, {screen.x, screen.y},
                                                                            ui->UICamera.Get(), world))
        return std::nullopt;
    return world;
}

std::optional<Engine::Vector3> ScreenPlaneToBoard(Engine::Vector3 ui) {
    Engine::Camera* field = FieldCamera();
    UIManager* manager = UIManager::Inst();
    if (!field || !manager) return std::nullopt;
    const Engine::Vector2 screen = Engine::UI::RectTransformUtility::WorldToScreenPoint(manager->UICamera.Get(), ui);
    // The board lies at z = 0, so the camera's distance to it is its negated z: a camera at z =
    // -10 gives a depth of 10. ScreenToWorldPoint needs this depth to land on the board's plane.
    const float depth = -field->transform()->Position().z;
    Engine::Vector3 board = field->ScreenToWorldPoint({screen.x, screen.y, depth});
    // Drops any rounding left in z so the point is exactly on the board.
    board.z = 0;
    return board;
}

void Install() {
    Match3::RuleSeams& seams = Match3::RuleSeams::Get();
    seams.cameraResetRank = [] {
        if (GameCamera* camera = GameCamera::main.Get()) camera->ResetRank();
    };
    seams.cameraShowField = [] {
        if (GameCamera* camera = GameCamera::main.Get()) camera->ShowField();
    };
    seams.clearTargetPanelEnd = [] { GameTargetPanel::End = false; };
    seams.startAnimStateMachine = [](Match3::ILiveContent* rule) {
        // Stays empty when there is no rule or no object to carry the machine; the caller gets an
        // empty handle.
        Engine::Handle<Engine::Component> made;
        if (!rule || !rule->gameObject()) return made;
        auto* machine = rule->gameObject()->AddComponent<LevelAnimStateMachine>();
        machine->StartMachine();
        made = machine;
        return made;
    };
    seams.exitAnimStateMachine = [](Engine::Component* component) {
        // The rule's object is pooled and outlives the level: the machine goes with its level.
        if (auto* machine = dynamic_cast<LevelAnimStateMachine*>(component)) {
            // Exit comes first so the machine stops following the bus at this point, whenever
            // OnDestroy runs. OnDestroy calls Exit again.
            machine->Exit();
            Engine::Object::Destroy(machine);
        }
    };
    seams.skipTip = [](bool show) {
        if (UILevelMenu* menu = Menu())
            if (Engine::GameObject* tip = menu->SkipTip.Get()) tip->SetActive(show);
    };
    seams.hideBars = [] {
        if (UILevelMenu* menu = Menu()) {
            SetShown(menu->levelTop.Get(), false);
            SetShown(menu->levelBottom.Get(), false);
        }
    };
    seams.sessionOver = [] { LevelStart::LeaveLevel("HomeScene"); };
    // Every way out of a level (the start panel's close in its retry form too) quits the session
    // before the scene goes, so nothing of it reaches the next level.
    UIGameLevel::LoadScene = [](const std::string& scene) { LevelStart::LeaveLevel(scene); };
    seams.panelDuration = [](BaseUI* panel) {
        // The cast also fails on a null panel, so both null and other kinds of panel report a
        // duration of 0.
        auto* allGoals = dynamic_cast<AllGoalCompletePanel*>(panel);
        return allGoals ? allGoals->getDuration() : 0.f;
    };

    // Collected pieces fly to their counters in the level menu's plane.
    Match3::CollectionFlight::uiRoot = []() -> Engine::Transform* {
        // Before the menu has bound its container, which happens a moment after opening, the
        // menu's own transform is the parent; with no menu there is none.
        UILevelMenu* menu = Menu();
        if (!menu) return nullptr;
        if (Engine::Transform* container = menu->uiContainer.Get()) return container;
        return menu->transform();
    };
    Match3::CollectionFlight::toUIPoint = [](Engine::Vector3 board) {
        // Without a camera or canvas the board point is passed on unconverted, so the flight still
        // has an end point.
        return BoardToScreenPlane(board).value_or(board);
    };
    // The bonus rockets leave from the moves counter of the top bar.
    Match3::BombsBonus::emitterPoint = []() -> std::optional<Engine::Vector3> {
        UILevelMenu* menu = Menu();
        LevelTop* top = menu ? menu->levelTop.Get() : nullptr;
        Engine::UI::Text* moves = top ? top->moveCount.Get() : nullptr;
        // A counter that is missing or not active gives no point, which leaves the choice of a
        // start to the caller.
        if (!moves || !moves->gameObject()->ActiveInHierarchy()) return std::nullopt;
        return ScreenPlaneToBoard(moves->transform()->Position());
    };
}

} // namespace LevelScreens
