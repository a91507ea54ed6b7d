/*
 * Reset overwrites the one shared object, so references from Get stay valid.
 */
#include "src/lobby/LobbyTestTools.h"

LobbyTestTools& LobbyTestTools::Get() {
    static LobbyTestTools tools;
    return tools;
}

void LobbyTestTools::Reset() {
    Get() = LobbyTestTools{};
}
