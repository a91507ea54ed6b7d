#pragma once
#include <string>
#include <vector>

#include "src/level_ui/states/GameAnimState.h"

// Idle: the mascot's resting loop.
class GameIdleState : public GameAnimState {
public:
    using GameAnimState::GameAnimState;
    LevelAnim::eStateType StateType() const override { return LevelAnim::eStateType::Idle; }
    void Enter() override;

    std::vector<std::string> animQueue{"Idle", "Idle", "Look"};
    int animIndex = 0;
    bool Quit() const { return _quit; }

private:
    bool _quit = false;
};

// Look: a glance after a bomb tap.
class GameLookState : public GameAnimState {
public:
    using GameAnimState::GameAnimState;
    LevelAnim::eStateType StateType() const override { return LevelAnim::eStateType::Look; }
    void Enter() override;
};

// UseBooster: a fight while a booster is launched.
class GameUseBoosterState : public GameAnimState {
public:
    using GameAnimState::GameAnimState;
    LevelAnim::eStateType StateType() const override { return LevelAnim::eStateType::UseBooster; }
    void Enter() override;
};

// Win: excitement when every goal is met.
class GameWinState : public GameAnimState {
public:
    using GameAnimState::GameAnimState;
    LevelAnim::eStateType StateType() const override { return LevelAnim::eStateType::Win; }
    void Enter() override;
};

// Last5Moevs: fear while few moves are left.
class GameLast5MovesState : public GameAnimState {
public:
    using GameAnimState::GameAnimState;
    LevelAnim::eStateType StateType() const override { return LevelAnim::eStateType::Last5Moevs; }
    void Enter() override;
};

// Fail: the mascot keeps what it shows.
class GameFailState : public GameAnimState {
public:
    using GameAnimState::GameAnimState;
    LevelAnim::eStateType StateType() const override { return LevelAnim::eStateType::Fail; }
};

// End: the mascot keeps what it shows.
class GameEndState : public GameAnimState {
public:
    using GameAnimState::GameAnimState;
    LevelAnim::eStateType StateType() const override { return LevelAnim::eStateType::End; }
};
