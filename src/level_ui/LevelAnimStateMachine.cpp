/*
 * Turns game events into the level's animation states. StartMachine starts the base machine and
 * subscribes four handlers, each of which picks a state to enter; NewState builds the object for a
 * state type. PlayDogAnim sends a clip to the playAnim hook when one is set, otherwise to the
 * level menu's LevelTop. Exit removes the subscriptions and is also run by the destructor, and
 * m_listening keeps repeated starts and exits from subscribing or unsubscribing twice.
 */
#include "src/level_ui/LevelAnimStateMachine.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/app/EventManager.h"
#include "src/level_ui/hud/LevelTop.h"
#include "src/level_ui/states/GameStates.h"
#include "src/rules/LevelRule.h"
#include "src/rules/SessionInfo.h"

namespace LevelAnim {
std::string ToString(eStateType type) {
    switch (type) {
    case eStateType::Win: return "Win";
    case eStateType::Look: return "Look";
    case eStateType::Fail: return "Fail";
    case eStateType::Last5Moevs: return "Last5Moevs";
    case eStateType::UseBooster: return "UseBooster";
    case eStateType::Idle: return "Idle";
    case eStateType::End: return "End";
    }
    // Reached only by a value outside the named states, which is shown as its number; NewState
    // throws for the same value.
    return std::to_string(static_cast<int>(type));
}
} // namespace LevelAnim

using LevelAnim::eStateType;

const std::vector<StateRelation<eStateType>>& LevelAnimStateMachine::GameStateRelations() {
    // Built on the first call and shared by all machines. Every pair has Idle on one side, and
    // Idle is also the state given to the base constructor. A new state type needs a case in
    // NewState as well.
    static const std::vector<StateRelation<eStateType>> relations = {
        {eStateType::Win, eStateType::Idle},        {eStateType::Look, eStateType::Idle},
        {eStateType::Fail, eStateType::Idle},       {eStateType::Last5Moevs, eStateType::Idle},
        {eStateType::UseBooster, eStateType::Idle}, {eStateType::Idle, eStateType::End},
        {eStateType::End, eStateType::Idle},
    };
    return relations;
}

LevelAnimStateMachine::LevelAnimStateMachine() : StateMachine(GameStateRelations(), eStateType::Idle) {}

LevelAnimStateMachine::~LevelAnimStateMachine() {
    // The subscriptions hold `this`, so they must go before the object does. Called from a
    // destructor, this is always this class's own Exit.
    Exit();
}

std::unique_ptr<IState<eStateType>> LevelAnimStateMachine::NewState(eStateType type) {
    switch (type) {
    case eStateType::Idle: return std::make_unique<GameIdleState>(*this);
    case eStateType::Look: return std::make_unique<GameLookState>(*this);
    case eStateType::UseBooster: return std::make_unique<GameUseBoosterState>(*this);
    case eStateType::Win: return std::make_unique<GameWinState>(*this);
    case eStateType::Last5Moevs: return std::make_unique<GameLast5MovesState>(*this);
    case eStateType::Fail: return std::make_unique<GameFailState>(*this);
    case eStateType::End: return std::make_unique<GameEndState>(*this);
    }
    throw std::invalid_argument("Error State Type: " + std::to_string(static_cast<int>(type)));
}

void LevelAnimStateMachine::StartMachine() {
    StateMachine::Start();
    // The base start runs on every call, the subscriptions only on the first one until Exit.
    if (m_listening) return;
    m_listening = true;
    EventManager::Subscribe(EventManagerType::MoveCountChange, this, &LevelAnimStateMachine::OnMoveCountChange);
    EventManager::Subscribe(EventManagerType::BoosterLaunch, this, &LevelAnimStateMachine::OnBoosterLaunch);
    EventManager::Subscribe(EventManagerType::LevelComplete, this, &LevelAnimStateMachine::OnLevelComplete);
    EventManager::Subscribe(EventManagerType::ClickBomb, this, &LevelAnimStateMachine::OnClickBomb);
}

void LevelAnimStateMachine::Exit() {
    StateMachine::Exit();
    if (!m_listening) return;
    m_listening = false;
    // This list mirrors the one in StartMachine; an event added there must be removed here too, or
    // its handler would outlive the machine.
    EventManager::Unsubscribe(EventManagerType::MoveCountChange, this, &LevelAnimStateMachine::OnMoveCountChange);
    EventManager::Unsubscribe(EventManagerType::BoosterLaunch, this, &LevelAnimStateMachine::OnBoosterLaunch);
    EventManager::Unsubscribe(EventManagerType::LevelComplete, this, &LevelAnimStateMachine::OnLevelComplete);
    EventManager::Unsubscribe(EventManagerType::ClickBomb, this, &LevelAnimStateMachine::OnClickBomb);
}

void LevelAnimStateMachine::PlayDogAnim(const std::string& animName, bool loop, std::function<void()> finished) {
    // A clip may finish after the machine is gone, so the wrapper runs `finished` only while
    // m_alive still exists. An empty `finished` stays empty, since calling an empty std::function
    // throws.
    std::function<void()> guarded;
    if (finished)
        guarded = [alive = std::weak_ptr<bool>(m_alive), finished = std::move(finished)] {
            if (alive.lock()) finished();
        };
    if (playAnim) {
        playAnim(animName, loop, std::move(guarded));
        return;
    }
    // With neither a hook nor a LevelTop nothing plays and `finished` is not called, so a caller
    // cannot count on it.
    if (LevelTop* top = LevelMenuTop()) top->PlayDogAnim(animName, loop, std::move(guarded));
}

void LevelAnimStateMachine::OnMoveCountChange(const std::any&) {
    Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    if (!session) return;
    if (Match3::LevelRule* rule = session->rule.Get()) {
        const Match3::PlayingMode mode = rule->GetMode();
        // While the bonus or the win plays, a changing move count must not pull the animation to
        // the last moves or back to Idle.
        if (mode == Match3::PlayingMode::Bonus || mode == Match3::PlayingMode::YouWin) return;
    }
    const IState<eStateType>* current = CurrentState();
    const bool inLastMoves = current && current->StateType() == eStateType::Last5Moevs;
    if (session->GetMovesCount() < kLastMoves) {
        // Entered on the first change below the limit; further moves find the state current and do
        // not restart it. After a booster or a look, the next change below the limit enters it
        // again. A completed target keeps it out.
        if (!inLastMoves && !session->IsCompleteTarget()) Enter(eStateType::Last5Moevs);
    } else if (inLastMoves) {
        // Extra moves bought.
        Enter(eStateType::Idle);
    }
}

void LevelAnimStateMachine::OnBoosterLaunch(const std::any&) { Enter(eStateType::UseBooster); }
void LevelAnimStateMachine::OnLevelComplete(const std::any&) { Enter(eStateType::Win); }
void LevelAnimStateMachine::OnClickBomb(const std::any&) { Enter(eStateType::Look); }

namespace {
// The first root with a match wins, and a null scene gives null, so callers may pass a scene
// unchecked.
LevelTop* ShownTopIn(Engine::Scene* scene) {
    if (!scene) return nullptr;
    for (Engine::GameObject* root : scene->GetRootGameObjects())
        if (LevelTop* top = root->GetComponentInChildren<LevelTop>(false)) return top;
    return nullptr;
}
} // namespace

LevelTop* LevelAnimStateMachine::LevelMenuTop() {
    // The level menu lives with the interface, which may sit in the scene kept across loads.
    if (LevelTop* top = ShownTopIn(Engine::SceneManager::GetActiveScene())) return top;
    return ShownTopIn(Engine::SceneManager::PersistentScene());
}
