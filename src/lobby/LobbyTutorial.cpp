/*
 * Without a player record a step reads as not completed; Complete tells the server side and the
 * record independently, skipping whichever is absent.
 */
#include "src/lobby/LobbyTutorial.h"

#include "src/net/RpcLogic.h"
#include "src/storage/UserLogic.h"

namespace LobbyTutorial {

bool IsCompleted(int step) {
    UserLogic* user = UserLogic::Inst();
    return user && user->User.IsTutorialStepCompleted(step);
}

void Complete(int step) {
    if (RpcLogic* rpc = RpcLogic::Inst()) rpc->CompleteTutorialStep(step);
    if (UserLogic* user = UserLogic::Inst()) user->User.CompleteTutorialStep(step);
}

} // namespace LobbyTutorial
