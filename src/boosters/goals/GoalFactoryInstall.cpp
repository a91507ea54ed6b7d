// The goals' side of the goal factory and of the session's goal questions, installed when the program
// starts (the goals sit above the board and the rules, which only see the hooks).
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "src/board/Content.h"
#include "src/board/GoalFactory.h"
#include "src/boosters/goals/CollectionGoal.h"
#include "src/boosters/goals/ColorCollectionGoal.h"
#include "src/boosters/goals/ILevelGoal.h"
#include "src/boosters/goals/IngredientsGoal.h"
#include "src/pieces/IngredientHolder.h"
#include "src/pieces/OverlaySupport.h"
#include "src/rules/RuleSeams.h"
#include "src/rules/SessionInfo.h"

namespace Match3 {
namespace {

// A goal record names its template in the goal folder: a plain name, never a path of its own.
bool PlainName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return false;
    return true;
}

std::string Where(const LevelGoalInfo& info) {
    const SessionInfo* session = SessionInfo::current.get();
    std::string where = "Goal '" + info.prefabName + "' (goal id " + std::to_string(info.goalId);
    if (session) where += ", level " + std::to_string(session->level());
    return where + ")";
}

void InstallSessionQuestions() {
    SessionInfo::GoalIsComplete = [](ILevelGoal* goal) { return goal && goal->IsComplete(); };
    SessionInfo::GoalId = [](ILevelGoal* goal) { return goal ? goal->goalInfo.goalId : 0; };
    SessionInfo::GoalAssess = [](ILevelGoal* goal, Slot* slot) {
        return goal && slot ? goal->GetAssess(slot) : 0;
    };
    SessionInfo::GoalRecordProblem = &ColorCollectionGoal::ColourProblem;
    // The level end reads a bonus level's coins through the rule seams.
    RuleSeams::Get().goalCount = [](ILevelGoal* goal, ItemColor color) {
        return goal ? goal->GetCount(color) : 0;
    };
}

ILiveContent* CreateGoal(LevelGoalInfo& info, Engine::Transform* parent) {
    // Set again with every goal: the session's hooks are variables of another library, whose start-up
    // may come after ours.
    InstallSessionQuestions();
    if (!PlainName(info.prefabName)) {
        Engine::Log::Error(Where(info) + " is not a goal template name; no goal made");
        return nullptr;
    }
    ILevelGoal* goal = nullptr;
    try {
        goal = Content::Emit<ILevelGoal>(info.prefabName, ContentType::Goal);
    } catch (const std::exception& e) {
        Engine::Log::Error(Where(info) + ": the template holds no goal (" + e.what() + "); no goal made");
        return nullptr;
    }
    if (!goal) {
        Engine::Log::Error(Where(info) + ": no goal template of that name; no goal made");
        return nullptr;
    }
    // A template without its counter or flight still counts, but its HUD or flights are missing.
    for (const std::string& part : goal->MissingParts())
        Engine::Log::Error(Where(info) + ": the goal template has no " + part);
    Engine::Transform* t = goal->transform();
    if (parent) t->SetParent(parent, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotation(Engine::Quaternion::Identity());
    SessionInfo* session = SessionInfo::current.get();
    try {
        goal->SetInfo(info, session);
    } catch (const std::exception& e) {
        Engine::Log::Error(Where(info) + ": " + e.what() + "; the level cannot be played");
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
    // An ingredient exit serves the goals that collect ingredients, the big ones included.
    IngredientHolder::isIngredientsGoal = [](ILevelGoal* goal) { return dynamic_cast<IngredientsGoal*>(goal) != nullptr; };
    // Overlays serve the collection goals whose target is their own template.
    Overlays::isCollectionGoalOf = [](ILevelGoal* goal, const ISlotContent* content) {
        const auto* collection = dynamic_cast<const CollectionGoal*>(goal);
        const Engine::GameObject* piece = content ? content->gameObject() : nullptr;
        if (!collection || !collection->target || !piece) return false;
        // A copy made straight from its template carries the engine's copy mark.
        std::string name = piece->Name();
        const std::string mark = "(Clone)";
        if (name.size() > mark.size() && name.compare(name.size() - mark.size(), mark.size(), mark) == 0)
            name.resize(name.size() - mark.size());
        return collection->target->Root().name == name;
    };
    return true;
}();

} // namespace
} // namespace Match3
