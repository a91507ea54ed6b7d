/*
 * Rebuilds the goal counters each time the panel is enabled. Refresh empties the panel, asks the
 * virtual EmitCounters for counters and parents what it gets, so a subclass changes the content by
 * overriding that one method. Without a current session the panel ends up empty.
 */
#include "src/level_ui/hud/TargetPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/boosters/goals/ILevelGoal.h"
#include "src/boosters/goals/TargetCounter.h"
#include "src/rules/SessionInfo.h"

LV_REGISTER_COMPONENT(TargetPanel)
LV_REGISTER_COMPONENT(TargetPanelPreview)

void TargetPanel::OnEnable() {
    Refresh();
}

std::vector<Match3::TargetCounter*> TargetPanel::EmitCounters() {
    std::vector<Match3::TargetCounter*> made;
    Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    if (!session) return made;
    for (Match3::ILevelGoal* goal : session->goals) {
        if (!goal) continue;
        for (Match3::TargetCounter* counter : goal->GetCurrentCounters(session, false)) {
            if (!counter) continue;
            goal->SubsribeToUpdate(counter);
            made.push_back(counter);
        }
        // Runs after the loop, when this goal's counters are all subscribed.
        goal->ForceUpdateCounters();
    }
    return made;
}

void TargetPanel::Refresh() {
    Engine::Transform* own = transform();
    std::vector<Engine::GameObject*> old;
    // The children are gathered before the first Destroy, so the index walk cannot be upset by a
    // changing child list.
    for (int i = 0; i < own->ChildCount(); ++i) old.push_back(own->GetChild(i)->gameObject());
    for (Engine::GameObject* child : old) Engine::Object::Destroy(child);
    for (Match3::TargetCounter* counter : EmitCounters()) {
        Engine::Transform* t = counter->transform();
        t->SetParent(own, false);
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalScale({1, 1, 1});
    }
}
