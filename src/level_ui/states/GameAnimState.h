#pragma once
#include "src/app/StateMachine.h"
#include "src/level_ui/LevelAnimStateMachine.h"

// What every mascot state shares: its machine, the time it has been current, always ready to enter,
// nothing to do on exit or per frame.
class GameAnimState : public IState<LevelAnim::eStateType> {
public:
    explicit GameAnimState(LevelAnimStateMachine& machine) : _stateMachine(machine) {}

    bool CanEnter() override { return true; }
    void Enter() override { stayTime = 0; }
    void Exit() override {}
    void Update() override {}

    float stayTime = 0;

protected:
    // Plays a one-shot animation and, when it has played and this state is still current, enters the
    // next state of the table.
    void PlayThenMoveOn(const char* animName);

    LevelAnimStateMachine& _stateMachine;
};
