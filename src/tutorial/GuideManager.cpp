#include "src/tutorial/GuideManager.h"

#include "src/board/BoardHooks.h"
#include "src/rules/RuleSeams.h"

void GuideManager::StartLevelGuide(int, const std::function<void()>& finishCallback) {
    if (finishCallback) finishCallback();
}

bool GuideManager::isBeenOccupied(Match3::int2) const { return false; }

void GuideManager::Install() {
    Match3::RuleSeams::Get().startLevelGuide = [](int level, std::function<void()> done) {
        GuideManager::Inst()->StartLevelGuide(level, done);
    };
    Match3::BoardHooks::Get().isCellReserved = [](Match3::int2 cell) {
        return GuideManager::Inst()->isBeenOccupied(cell);
    };
}
