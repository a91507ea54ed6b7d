/*
 * Starts the mascot's animation as each state is entered. Idle and the last-moves state loop with
 * no callback, so they do not move on by themselves; the others play once and then ask the machine
 * for the next state.
 */
#include "src/level_ui/states/GameStates.h"

void GameAnimState::PlayThenMoveOn(const char* animName) {
    // The callback keeps plain pointers, so the machine and this state must both outlive the
    // animation.
    LevelAnimStateMachine* machine = &_stateMachine;
    IState<LevelAnim::eStateType>* self = this;
    _stateMachine.PlayDogAnim(animName, false, [machine, self] {
        // A later event may have moved the machine on before the animation ended.
        if (machine->CurrentState() == self) machine->EnterNextState();
    });
}

void GameIdleState::Enter() {
    GameAnimState::Enter();
    _quit = false;
    _stateMachine.PlayDogAnim("Idle", true, nullptr);
}

void GameLookState::Enter() {
    GameAnimState::Enter();
    PlayThenMoveOn("Look");
}

void GameUseBoosterState::Enter() {
    GameAnimState::Enter();
    PlayThenMoveOn("Fighting");
}

void GameWinState::Enter() {
    GameAnimState::Enter();
    PlayThenMoveOn("Excited");
}

void GameLast5MovesState::Enter() {
    GameAnimState::Enter();
    _stateMachine.PlayDogAnim("Feared_Loop", true, nullptr);
}
