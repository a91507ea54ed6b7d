/*
 * Keeps actions in falling priority and lets the front one run. EnQueue hooks the newcomer's
 * OnExit; when an action ends, Exit returns through that hook to OnActionExit, which removes it,
 * and a later Update enters the next one.
 */
#include "src/app/ActionQueue.h"

#include <algorithm>

ActionQueue::~ActionQueue() {
    for (const auto& a : actionsQueue)
        if (a) a->OnExit = nullptr;
}

bool ActionQueue::EnQueue(std::shared_ptr<BaseAction> action) {
    if (!action) return false;
    for (const auto& queued : actionsQueue)
        if (queued && queued->actionType == action->actionType) return false;

    // Goes backwards so that erasing leaves the indexes still to visit valid. With priorities 5,
    // 3, 1 queued, a new 3 leaves 5, 3.
    for (size_t i = actionsQueue.size(); i-- > 0;) {
        auto queued = actionsQueue[i];
        if (queued && queued->Priority > action->Priority) continue;
        actionsQueue.erase(actionsQueue.begin() + static_cast<std::ptrdiff_t>(i));
        if (queued && queued->running) {
            // Its exit must not come back to the queue that is dropping it.
            queued->OnExit = nullptr;
            queued->Exit();
        }
    }
    action->OnExit = [this](BaseAction& a) { OnActionExit(a); };
    actionsQueue.push_back(std::move(action));
    return true;
}

void ActionQueue::Update() {
    if (actionsQueue.empty() || !actionsQueue.front()) return;
    // A copy of the pointer, because Enter or Update may exit the action and so erase it from the
    // vector.
    auto current = actionsQueue.front();
    if (!current->running) current->Enter();
    if (current->running) current->Update();
}

bool ActionQueue::isRunning() const {
    return !actionsQueue.empty() && actionsQueue.front() && actionsQueue.front()->running;
}

void ActionQueue::OnActionExit(BaseAction& action) {
    auto it = std::find_if(actionsQueue.begin(), actionsQueue.end(),
                           [&](const auto& a) { return a.get() == &action; });
    if (it != actionsQueue.end()) actionsQueue.erase(it);
}
