/*
 * Sends each request to the opener if one is set, otherwise to the UI manager; without either it
 * logs and returns null.
 */
#include "src/lobby/LobbyPanels.h"

#include "engine/core/Log.h"
#include "src/ui/UIManager.h"

BaseUI* LobbyPanels::Open(const std::string& path, bool isPop, const UIArgs& args) {
    if (const Opener& opener = Current()) return opener(path, isPop, args);
    UIManager* ui = UIManager::Inst();
    if (!ui) {
        Engine::Log::Error("no UI to open " + path);
        return nullptr;
    }
    return ui->ShowUI(path, isPop, args);
}
