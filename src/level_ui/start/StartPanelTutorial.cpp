/*
 * Opens the tutorial overlay above the start panel and aims it at either the booster row or the
 * streak gift. Show reports the step, opens the overlay, links it to the panel through a handle,
 * clears what it displayed before, and then sets up one of the two introductions.
 */
#include "src/level_ui/start/StartPanelTutorial.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "src/level_ui/start/GameStartPanel.h"
#include "src/tables/Table.h"
#include "src/ui/UIManager.h"

namespace Tavrin::Scripts::GameUI::Panel {

namespace {
// A null component, or one whose transform is not a RectTransform, counts as having no size.
Engine::Vector2 SizeOf(const Engine::Component* c) {
    const auto* rect = c ? dynamic_cast<const Engine::UI::RectTransform*>(c->transform()) : nullptr;
    return rect ? rect->Size() : Engine::Vector2{0, 0};
}
} // namespace

void StartPanelTutorial::Show(GameStartPanel& panel, bool giftTutorial) {
    // Reported before the overlay is opened, so the step is passed on even when the introduction
    // cannot be shown.
    if (completeStep) completeStep(Step);
    UIManager* ui = UIManager::Inst();
    BaseUI* opened = ui ? ui->ShowUI(GameStartPanel::TutorialPanelPath) : nullptr;
    auto* overlay = dynamic_cast<ITutorialOverlay*>(opened);
    if (!overlay) {
        Engine::Log::Warning("GameStartPanel: no simple tutorial overlay, the introduction is not shown");
        // A panel that opened but does not implement the overlay interface is closed again, or it
        // would stay over the start panel.
        if (opened) opened->Close(false);
        return;
    }
    panel.tutorialPanel = Engine::Handle<BaseUI>(opened);
    Engine::Handle<GameStartPanel> self(&panel);
    // The start panel may be gone before the overlay closes, hence the handle; if it still exists,
    // its reference to the closed overlay is dropped.
    opened->OnCloseLister.Add([self] {
        if (GameStartPanel* p = self.Get()) p->tutorialPanel = Engine::Handle<BaseUI>();
    });
    overlay->ClearOverlay();
    Engine::UI::RectTransform* boosters = panel.boosterContainer.Get();
    if (!giftTutorial) {
        if (boosters) overlay->HighlightRect(boosters->Position(), boosters->Size());
        const auto* row = Table::UITutorial.Get(FrontBoosterRow);
        overlay->ShowDialog(row && row->Text ? *row->Text : std::string(), {-60, 110, 0});
        return;
    }
    LevelWinGift* gift = panel._levelWinGift.Get();
    if (!gift) return;
    overlay->PointArrow("up", gift->gameObject(), {-155, -158, 0});
    // The cut-out is as wide as the gift but as tall as the booster row; without a row its height
    // is 0.
    overlay->HighlightRect(gift->transform()->Position(), {SizeOf(gift).x, boosters ? boosters->Size().y : 0.f});
}

} // namespace Tavrin::Scripts::GameUI::Panel
