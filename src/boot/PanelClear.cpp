/*
 * Closes panels in one of two ways: a full Clear, or one by one around the loading panel while a
 * switch runs.
 */
#include "src/boot/PanelClear.h"

#include <vector>

#include "src/app/SceneLoadManager.h"
#include "src/ui/BaseUI.h"
#include "src/ui/UIManager.h"

void ClearPanelsSparingLoading() {
    UIManager* ui = UIManager::Inst();
    if (!ui) return;
    SceneLoadManager* loader = SceneLoadManager::Inst();
    BaseUI* loading = ui->GetUI(SceneLoadManager::LoadingPanelPath);
    if (!loading || !loader || !loader->IsSwitching()) {
        ui->Clear(0);
        return;
    }
    // Copied as handles, since CloseUI may change UIList; a panel already gone reads as null.
    std::vector<Engine::Handle<BaseUI>> others;
    for (const auto& h : ui->UIList)
        if (h && h.Get() != loading) others.push_back(h);
    for (auto it = others.rbegin(); it != others.rend(); ++it)
        if (BaseUI* panel = it->Get()) ui->CloseUI(panel, nullptr, true);
}
