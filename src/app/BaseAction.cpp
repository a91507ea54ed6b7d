#include "src/app/BaseAction.h"

void BaseAction::Exit() {
    // The queue lets go of the action inside OnExit; keep it alive until Exit is done with it.
    auto keepAlive = weak_from_this().lock();
    if (OnExit) OnExit(*this);
    running = false;
}
