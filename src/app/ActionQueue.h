#pragma once
#include <memory>
#include <vector>

#include "src/app/BaseAction.h"

// A priority queue of long-running actions: at most one of each kind; a new action evicts every
// queued action of equal or lower priority; the first one is current and is driven by Update.
class ActionQueue {
public:
    ActionQueue() = default;
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;
    // Actions that outlive the queue must not call back into it.
    virtual ~ActionQueue();

    // False (and nothing changes) when an action of the same kind is queued already.
    bool EnQueue(std::shared_ptr<BaseAction> action);
    virtual void Update();
    bool isRunning() const;
    void OnActionExit(BaseAction& action);

    const std::vector<std::shared_ptr<BaseAction>>& Actions() const { return actionsQueue; }

private:
    std::vector<std::shared_ptr<BaseAction>> actionsQueue;
};
