/*
 * Sorts the queued steps by ascending priority, equal ones in insertion order, then empties the
 * queue.
 */
#include "src/lobby/SceneActionLogic.h"

#include <algorithm>

void SceneActionLogic::Execute() {
    std::stable_sort(_sceneActions.begin(), _sceneActions.end(),
                     [](const SceneAction& a, const SceneAction& b) { return a.Priority() < b.Priority(); });
    _sceneActions.clear();
}
