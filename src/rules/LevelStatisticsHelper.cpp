/*
 * Keeps one running count of red plain chips between StartLevel and EndLevel by listening to the
 * board's destroyed-content signal. The count must be read through GrandTaskCount before EndLevel,
 * which resets it.
 */
#include "src/rules/LevelStatisticsHelper.h"

#include "src/app/EventManager.h"
#include "src/board/IChip.h"
#include "src/board/ISlotContent.h"
#include "src/board/ItemColor.h"
#include "src/board/Project.h"
#include "src/board/generation/ElementCode.h"
#include "src/rules/LevelHelper.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"

namespace Match3 {

namespace {

using Listener = decltype(Project::onSlotContentDestroyed)::Listener;

// Only the plain chip counts: pieces built on a chip (coin chips, trigger chips) carry another id.
bool IsRedPlainChip(ISlotContent* content) {
    if (!content || content->elementId != kSimpleChipId || !dynamic_cast<IChip*>(content)) return false;
    IColored* colored = content->colored();
    return colored && colored->color() == ItemColor::Red;
}

} // namespace

LevelStatisticsHelper::GrandTask& LevelStatisticsHelper::GrandTaskHooks() {
    static GrandTask hooks;
    return hooks;
}

void LevelStatisticsHelper::StartLevel() {
    // A level left without EndLevel is still subscribed; adding a second listener would count each
    // chip twice.
    Unsubscribe();
    _redBlock = 0;
    Project::onSlotContentDestroyed.Add(Listener(this, &LevelStatisticsHelper::OnContentDestroyed));
    _subscribed = true;
}

void LevelStatisticsHelper::OnContentDestroyed(ISlotContent* content) {
    if (IsRedPlainChip(content)) ++_redBlock;
}

void LevelStatisticsHelper::EndLevel() {
    EventManager::Fire(EventManagerType::LifeChanged);
    LevelHelper* helper = LevelHelper::Inst();
    UserLogic* user = UserLogic::Inst();
    MetaLogic* meta = MetaLogic::Inst();
    // The level must be strictly above the unlock level: with an unlock at 20, a player at 20
    // books nothing and one at 21 does.
    if (helper && helper->Win && user && !user->User.IsEmpty() && meta &&
        user->User.Level() > meta->Config.GrandTaskUnlockLevel) {
        user->State.GrandTaskTargetCount = _redBlock;
        if (GrandTaskHooks().addTargetCount) GrandTaskHooks().addTargetCount(kRedBlock, _redBlock);
    }
    Unsubscribe();
    _redBlock = 0;
}

int32_t LevelStatisticsHelper::GrandTaskCount() const {
    const auto& currentType = GrandTaskHooks().currentType;
    const std::optional<int32_t> type = currentType ? currentType() : std::nullopt;
    // kRedBlock is 0, so the optional itself has to be tested too: no grand task must not pass for
    // kind 0.
    return type && *type == kRedBlock ? _redBlock : 0;
}

void LevelStatisticsHelper::Unsubscribe() {
    if (!_subscribed) return;
    // The listener is built again from the same object and method, which is how the signal finds
    // the one to remove.
    Project::onSlotContentDestroyed.Remove(Listener(this, &LevelStatisticsHelper::OnContentDestroyed));
    _subscribed = false;
}

void LevelStatisticsHelper::OnDestroy() {
    Unsubscribe();
    D_MonoSingleton::OnDestroy();
}

} // namespace Match3
