/*
 * Provides a goal for HUD tests that builds its own counters from plain game objects, notes how it
 * was asked for them and writes a set number into a counter on request. MakeGoal configures such a
 * goal, and CounterText reads back what a counter shows.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "src/boosters/goals/ILevelGoal.h"
#include "src/boosters/goals/TargetCounter.h"
#include "src/rules/SessionInfo.h"

namespace HudTest {

// A goal that makes `counters` bare counters named after it and shows `value` on each.
class FakeGoal : public Match3::ILevelGoal {
public:
    std::string name = "goal";
    int counterCount = 1;
    int value = 0;
    // Gets one entry per GetCurrentCounters call, in call order, so a test can check both how
    // often it was asked and with which flag.
    std::vector<bool> askedForTarget;

    bool IsComplete() override { return false; }
    bool IsFailed() override { return false; }
    Match3::GoalControlEvent* GetControlEvent() override { return nullptr; }
    std::vector<Match3::TargetCounter*> GetCurrentCounters(Match3::SessionInfo*, bool isTarget) override {
        askedForTarget.push_back(isTarget);
        std::vector<Match3::TargetCounter*> made;
        for (int i = 0; i < counterCount; ++i) {
            // Indexes start at 0: a goal named "goal" with two counters makes "goal/0" and
            // "goal/1". Every call creates new objects, none are reused.
            Engine::GameObject* go = Engine::GameObject::Create(name + "/" + std::to_string(i));
            Engine::GameObject::Create("counter", go)->AddComponent<Engine::UI::Text>();
            auto* counter = go->AddComponent<Match3::TargetCounter>();
            counter->counter = go->transform()->Find("counter")->GetComponent<Engine::UI::Text>();
            made.push_back(counter);
        }
        return made;
    }
    std::vector<Match3::TargetCounter*> GetPreviewCounters(Match3::ILevelGoal*, const Match3::LevelDesign&,
                                                           Match3::LevelGoalInfo&, Match3::PreviewType) override {
        return {};
    }
    // Reads the value at the time of the call, so a later change to it shows only after another
    // ShowValue.
    void ShowValue(Match3::TargetCounter* counter) override { counter->ShowValue(std::to_string(value), false); }
    int GetAssess(Match3::Slot*) override { return 0; }
};

inline FakeGoal* MakeGoal(const std::string& name, int counters, int value) {
    auto* goal = Engine::GameObject::Create(name)->AddComponent<FakeGoal>();
    goal->name = name;
    goal->counterCount = counters;
    goal->value = value;
    return goal;
}

inline std::string CounterText(Engine::Transform* counter) {
    auto* c = counter->GetComponent<Match3::TargetCounter>();
    return c && c->counter ? c->counter->GetText() : std::string("<none>");
}

} // namespace HudTest
