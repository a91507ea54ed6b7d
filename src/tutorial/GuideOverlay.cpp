/*
 * Shows guide rows on the tutorial panel of the UI manager and looks up scene nodes for the row
 * check. Show reuses an open panel, so following rows only refill it.
 */
#include "src/tutorial/GuideOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/tables/TutorialTables.h"
#include "src/tutorial/UITutorialPanel.h"
#include "src/ui/UIManager.h"

void PanelGuideOverlay::Show(Framework::Tables::TableLevelTutorial& row) {
    UIManager* ui = UIManager::Inst();
    if (!ui) return;
    BaseUI* panel = ui->GetUI(PanelPath);
    if (!panel) panel = ui->ShowUI(PanelPath);
    if (!panel) {
        Engine::Log::Error("Level guide: the overlay panel " + std::string(PanelPath) + " does not open");
        return;
    }
    // A panel of another class is left open and only logged; the row is then not shown.
    if (auto* overlay = dynamic_cast<UITutorialPanel*>(panel))
        overlay->SetData(row);
    else
        Engine::Log::Error("Level guide: " + std::string(PanelPath) + " is no tutorial overlay panel");
}

void PanelGuideOverlay::Close() {
    if (UIManager* ui = UIManager::Inst(); ui && ui->GetUI(PanelPath)) ui->CloseUI(PanelPath);
}

bool PanelGuideOverlay::HasNode(const std::string& path) const {
    // The root is found among the active objects; below it a node may be hidden (a highlight border
    // is shown only by a guide).
    const size_t slash = path.find('/');
    // "GameController/Manager/UIManager" looks for the root "GameController" and then its child
    // "Manager/UIManager". A path without a slash is the root's name alone.
    Engine::GameObject* root = Engine::GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root != nullptr;
    return root->FindChild(path.substr(slash + 1)) != nullptr;
}
