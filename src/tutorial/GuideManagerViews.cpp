// The guide views' half of the guide manager. No view family is made yet: no view ever opens, so
// every input is allowed and no cell is reserved.
#include "src/tutorial/GuideManager.h"

#include "src/app/GameConfig.h"

void GuideManager::ShowGuide(int, int) {
    const GameConfig* config = GameConfig::TryInst();
    if (config && config->HideGuide) return;
    NextGuide();
}

void GuideManager::NextGuide() {
    IsGuiding = false;
}

void GuideManager::NextGuideAfterClickSlot(Match3::Slot*) {
    NextGuide();
}

void GuideManager::AdvanceGuideAt(int guideId, int step) {
    if (IsGuiding && currentGuideID == guideId && guideStep == step) NextGuide();
}

bool GuideManager::CanInteractive(Match3::int2) const {
    return true;
}
bool GuideManager::CanInteractive(int) const {
    return true;
}
bool GuideManager::CanInteractive() const {
    return true;
}
bool GuideManager::isBeenOccupied(Match3::int2) const {
    return false;
}
bool GuideManager::Back() {
    return false;
}
