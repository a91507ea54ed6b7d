/*
 * Requests the home scene, records timing if a login manager exists, then closes the panel after a
 * delay.
 */
#include "src/lobby/HomeSceneEntry.h"

#include "engine/core/Handle.h"
#include "engine/routine/Awaitables.h"
#include "src/lobby/StartupPanelHooks.h"
#include "src/net/LoginManager.h"
#include "src/tables/TableBI.h"
#include "src/ui/BaseUI.h"

Engine::Routine HomeSceneEntry::LoadAndClose(BaseUI* panel) {
    // The panel may disappear during the wait, so it is reached through a handle afterwards.
    Engine::Handle<BaseUI> self(panel);
    StartupPanelHooks::RunLoadScene(HomeScene);
    if (LoginManager* login = LoginManager::Inst()) {
        login->RecordStepTime(StepName);
        Framework::Tables::TableBI::InitTime(login->InitStepCostTime());
    }
    co_await Engine::WaitForSeconds(CloseDelay);
    if (BaseUI* ui = self.Get()) ui->Close(false);
}
