// The guide views' half of the guide manager: the next-step routine that ends the open view, stores
// how far the guides got and opens the view of the next step by name, and the answers to the board
// and the level interface while a view is open.
#include "src/tutorial/GuideManager.h"

#include "engine/core/GameObject.h"
#include "src/app/GameConfig.h"
#include "src/board/Slot.h"
#include "src/rules/RuleSeams.h"
#include "src/storage/StorageManager.h"
#include "src/storage/StorageUserInfo.h"
#include "src/tutorial/GuideView.h"
#include "src/tutorial/GuideViewHost.h"
#include "src/ui/UIManager.h"

namespace {

// What the views ask of the manager, the board and the camera.
void InstallViewSeams() {
    GuideView::Seams& seams = GuideView::seams();
    if (seams.nextStep) return;
    seams.nextStep = [] {
        if (GuideManager* manager = GuideManager::Inst()) manager->NextGuide();
    };
    seams.clickSlotPosition = [] {
        GuideManager* manager = GuideManager::Inst();
        return manager ? manager->clickSlotPosition : Match3::int2{};
    };
    seams.resetCameraRank = [] { Match3::RuleSeams::Get().cameraResetRank(); };
}

void DestroyChildren(Engine::GameObject* container) {
    if (!container) return;
    for (int i = container->ChildCount() - 1; i >= 0; --i)
        if (Engine::Transform* child = container->transform()->GetChild(i)) Engine::Object::Destroy(child->gameObject());
}

} // namespace

void GuideManager::ShowGuide(int, int) {
    const GameConfig* config = GameConfig::TryInst();
    if (config && config->HideGuide) return;
    NextGuide();
}

void GuideManager::NextGuide() {
    InstallViewSeams();
    if (GuideView* view = guideView.Get()) view->guideEnd();
    guideView.Reset();
    // Clearing the guide interface records how far the guides got.
    DestroyChildren(guideElementContainer.Get());
    DestroyChildren(guideUiContainer.Get());
    finishLevel = currentGuideID + 1;
    using Framework::Storage::StorageManager;
    using Framework::Storage::StorageUserInfo;
    if (StorageManager* storage = StorageManager::Inst(); storage && storage->Inited())
        storage->GetStorage<StorageUserInfo>().GuideFinishLevel(finishLevel);
    ++guideStep;
    After(0.2f, [this] {
        if (!guideElementContainer) guideElementContainer = Engine::GameObject::Create("guide_elements");
        if (!guideUiContainer)
            if (UIManager* ui = UIManager::Inst(); ui && ui->GetTopLayer())
                guideUiContainer = Engine::UI::CreateUIObject("guide_ui", ui->GetTopLayer()->gameObject());
        GuideView* view = GuideViewHost::Create(static_cast<GuideType>(currType), currentGuideID, guideStep,
                                                guideElementContainer.Get(), guideUiContainer.Get(),
                                                guidePrefabNamePrefix);
        guideView = view;
        // No template for this step: the guide is over.
        IsGuiding = view != nullptr;
    });
}

void GuideManager::NextGuideAfterClickSlot(Match3::Slot* slot) {
    if (slot) clickSlotPosition = slot->position;
    NextGuide();
}

void GuideManager::AdvanceGuideAt(int guideId, int step) {
    if (IsGuiding && currentGuideID == guideId && guideStep == step) NextGuide();
}

bool GuideManager::CanInteractive(Match3::int2 cell) const {
    const GuideView* view = guideView.Get();
    return !view || GuideView::Contains(view->guideClickPos, cell);
}

bool GuideManager::CanInteractive(int boosterId) const {
    const GuideView* view = guideView.Get();
    return !view || view->guideBoosterId == boosterId;
}

bool GuideManager::CanInteractive() const {
    return !guideView;
}

bool GuideManager::isBeenOccupied(Match3::int2 position) const {
    const GuideView* view = guideView.Get();
    return view && GuideView::Contains(view->guideOccupiedPos, position);
}

bool GuideManager::Back() {
    GuideView* view = guideView.Get();
    return view && view->OnBack();
}
