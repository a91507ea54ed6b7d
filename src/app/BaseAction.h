#pragma once
#include <functional>
#include <memory>

// An action that runs over several frames inside an ActionQueue: entered, updated once per frame
// while current, and ended by its own Exit().
class BaseAction : public std::enable_shared_from_this<BaseAction> {
public:
    enum class ActionType { None = 0, AimOut = 1, AimIn = 2, Reload = 3, Draw = 4, Holster = 5 };

    BaseAction() = default;
    BaseAction(ActionType type, int priority) : actionType(type), Priority(priority) {}
    virtual ~BaseAction() = default;

    virtual void Enter() { running = true; }
    // Tells the queue (through OnExit) before clearing running; the queue may drop its reference.
    virtual void Exit();
    virtual void Update() {}

    ActionType actionType = ActionType::None;
    int Priority = 0;
    std::function<void(BaseAction&)> OnExit;
    bool running = false;
};
