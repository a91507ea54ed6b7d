#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/app/StateMachine.h"

class LevelTop;

namespace LevelAnim {
// The mascot's moods; the values are the ones the relation table is written in.
enum class eStateType { Win = 0, Look = 1, Fail = 2, Last5Moevs = 3, UseBooster = 4, Idle = 5, End = 6 };
std::string ToString(eStateType type);
} // namespace LevelAnim

// The mood of the HUD mascot during a level: idle, looking at a bomb tap, fighting while a booster is
// launched, excited on completion, afraid in the last moves. The rule puts one on its object when the
// field is built, starts it and leaves it when the level's pipeline ends; once started it follows the
// board's bus and asks the top bar's mascot to play an animation for each state it enters.
class LevelAnimStateMachine : public Engine::Component, public StateMachine<LevelAnim::eStateType> {
public:
    using eStateType = LevelAnim::eStateType;
    // Plays a mascot animation by name; `finished` runs once when a one-shot animation completes.
    using PlayAnim = std::function<void(const std::string& animName, bool loop, std::function<void()> finished)>;

    // Every state leads back to Idle; Idle leads to End and End to Idle.
    static const std::vector<StateRelation<eStateType>>& GameStateRelations();
    // Moves left below this count are the last moves.
    static constexpr int kLastMoves = 6;

    // Where the states' animations go; empty: the mascot of the level's top bar.
    PlayAnim playAnim;

    LevelAnimStateMachine();
    ~LevelAnimStateMachine() override;

    // The start operation: enters Idle, then follows the moves count, booster launches, the level's
    // completion and bomb taps.
    void StartMachine();
    // Stops following the bus; the current state stays as it is.
    void Exit() override;
    bool Listening() const { return m_listening; }

    // The states' way to the mascot.
    void PlayDogAnim(const std::string& animName, bool loop, std::function<void()> finished);

    void OnMoveCountChange(const std::any&);
    void OnBoosterLaunch(const std::any&);
    void OnLevelComplete(const std::any&);
    void OnClickBomb(const std::any&);

    // The top bar showing in the open scenes, if any.
    static LevelTop* LevelMenuTop();

    // The engine steps the current state each frame and stops the machine when its object goes,
    // whether or not the session's end reached it first.
    void Update() override { StateMachine::Update(); }
    void OnDestroy() override { Exit(); }

protected:
    // Throws std::invalid_argument "Error State Type: <value>" for a value no state class stands for.
    std::unique_ptr<IState<eStateType>> NewState(eStateType type) override;

private:
    bool m_listening = false;
    // Finish callbacks handed to the mascot may outlive the machine: they test this before reaching it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
