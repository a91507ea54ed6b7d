/*
 * Hands RpcLogic a set of callbacks that forward to the lobby's logic objects. Each callback looks
 * its object up when it runs, not at installation. RpcLogic must exist first; otherwise an error
 * is logged and nothing is connected.
 */
#include "src/lobby/MetaInstaller.h"

#include "engine/core/Log.h"
#include "src/lobby/GrandTaskLogic.h"
#include "src/lobby/story/StoryLogic.h"
#include "src/lobby/TaskLogic.h"
#include "src/net/RpcLogic.h"

void MetaInstaller::Install() {
    RpcLogic* rpc = RpcLogic::Inst();
    if (!rpc) {
        Engine::Log::Error("MetaInstaller: no runtime yet; the lobby's start-up steps are not connected");
        return;
    }
    RpcLogic::LobbyHooks hooks;
    hooks.TaskInit = [] { TaskLogic::Inst()->Init(); };
    hooks.GrandTaskInit = [] { GrandTaskLogic::Inst()->Init(); };
    hooks.StoryInit = [] { StoryLogic::Inst()->Init(); };
    hooks.UpdateGrandTask = [](const GrandTaskModel& model) {
        GrandTaskLogic::Inst()->UpdateGrandTask(model);
    };
    rpc->SetLobbyHooks(std::move(hooks));
}
