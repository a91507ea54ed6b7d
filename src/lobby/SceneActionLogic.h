#pragma once
#include <vector>

#include "src/app/D_MonoSingleton.h"
#include "src/app/SceneAction.h"

// A queue of scene steps ordered by priority. Nothing in the game fills it yet: Execute orders and
// empties the queue without running the steps.
class SceneActionLogic : public D_MonoSingleton<SceneActionLogic> {
public:
    using SceneAction = Tavrin::Scripts::Common::SceneAction;

    void AddAction(SceneAction action) { _sceneActions.push_back(std::move(action)); }
    void Execute();
    int Count() const { return static_cast<int>(_sceneActions.size()); }

private:
    std::vector<SceneAction> _sceneActions;
};
