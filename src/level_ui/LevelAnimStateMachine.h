#pragma once
#include "engine/core/Component.h"

// The level's animation state machine: made and started by the rule when the level starts, left when
// the session ends. It has no states yet.
class LevelAnimStateMachine : public Engine::Component {
public:
    bool started = false;
    bool exited = false;

    void StartMachine() { started = true; }
    void Exit() { exited = true; }
};
