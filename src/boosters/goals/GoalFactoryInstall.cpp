// The goals' side of the goal factory and of the session's goal questions, installed when the program
// starts (the goals sit above the board and the rules, which only see the hooks).
#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "src/board/Content.h"
#include "src/board/GoalFactory.h"
#include "src/boosters/goals/ILevelGoal.h"
#include "src/rules/SessionInfo.h"

namespace Match3 {
namespace {

// The goal kinds that have a class; a design naming anything else gets no goal and an error line.
constexpr std::array<std::string_view, 2> kGoalKinds{"CollectionGoal", "ColorCollectionGoal"};

bool KnownKind(const std::string& name) {
    for (std::string_view kind : kGoalKinds)
        if (kind == name) return true;
    return false;
}

void InstallSessionQuestions() {
    SessionInfo::GoalIsComplete = [](ILevelGoal* goal) { return goal && goal->IsComplete(); };
    SessionInfo::GoalId = [](ILevelGoal* goal) { return goal ? goal->goalInfo.goalId : 0; };
    SessionInfo::GoalAssess = [](ILevelGoal* goal, Slot* slot) { return goal && slot ? goal->GetAssess(slot) : 0; };
}

ILiveContent* CreateGoal(LevelGoalInfo& info, Engine::Transform* parent) {
    // Set again with every goal: the session's hooks are variables of another library, whose start-up
    // may come after ours.
    InstallSessionQuestions();
    if (!KnownKind(info.prefabName)) {
        Engine::Log::Error("Goal '" + info.prefabName + "' (goal id " + std::to_string(info.goalId) +
                           ") is not a goal kind; no goal made");
        return nullptr;
    }
    ILevelGoal* goal = nullptr;
    try {
        goal = Content::Emit<ILevelGoal>(info.prefabName, ContentType::Goal);
    } catch (const std::exception& e) {
        Engine::Log::Error("Goal '" + info.prefabName + "': " + e.what());
        return nullptr;
    }
    if (!goal) {
        Engine::Log::Error("Goal template '" + info.prefabName + "' not found");
        return nullptr;
    }
    Engine::Transform* t = goal->transform();
    if (parent) t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotation(Engine::Quaternion::Identity());
    SessionInfo* session = SessionInfo::current.get();
    try {
        goal->SetInfo(info, session);
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        goal->Kill();
        return nullptr;
    }
    info.goal = goal;
    if (session) session->goals.push_back(goal);
    return goal;
}

const bool kInstalled = [] {
    GoalFactory::Install(&CreateGoal);
    InstallSessionQuestions();
    return true;
}();

} // namespace
} // namespace Match3
