#include "src/level_ui/LevelScreens.h"

#include "engine/core/GameObject.h"
#include "src/level_ui/GameCamera.h"
#include "src/level_ui/GameTargetPanel.h"
#include "src/level_ui/LevelAnimStateMachine.h"
#include "src/level_ui/LevelStart.h"
#include "src/level_ui/UIGameLevel.h"
#include "src/level_ui/panels/GameEndPanel.h"
#include "src/rules/RuleSeams.h"

namespace LevelScreens {

namespace {
void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}
} // namespace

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
        Engine::Handle<Engine::Component> made;
        if (!rule || !rule->gameObject()) return made;
        auto* machine = rule->gameObject()->AddComponent<LevelAnimStateMachine>();
        machine->StartMachine();
        made = machine;
        return made;
    };
    seams.exitAnimStateMachine = [](Engine::Component* component) {
        if (auto* machine = dynamic_cast<LevelAnimStateMachine*>(component)) machine->Exit();
    };
    seams.skipTip = [](bool show) {
        if (LevelStart* start = LevelStart::main.Get()) SetShown(start->levelUI.SkipTip, show);
    };
    seams.hideBars = [] {
        if (LevelStart* start = LevelStart::main.Get()) {
            SetShown(start->levelUI.levelTop, false);
            SetShown(start->levelUI.levelBottom, false);
        }
    };
    seams.sessionOver = [] {
        if (UIGameLevel::LoadScene) UIGameLevel::LoadScene("HomeScene");
    };
    seams.panelDuration = [](BaseUI* panel) {
        auto* allGoals = dynamic_cast<AllGoalCompletePanel*>(panel);
        return allGoals ? allGoals->getDuration() : 0.f;
    };
}

} // namespace LevelScreens
