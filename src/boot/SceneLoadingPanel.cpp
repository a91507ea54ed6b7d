#include "src/boot/SceneLoadingPanel.h"

#include "src/ui/BaseUI.h"
#include "src/ui/UIManager.h"

SceneLoadManager::LoadingPanel OpenSceneLoadingPanel() {
    SceneLoadManager::LoadingPanel panel;
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(SceneLoadManager::LoadingPanelPath);
    return panel;
}
