/*
 * Carries a level from its last move to the result panels. The bonus stage fixes the move count,
 * runs the bonus and requests the win; the win stage pays rewards, raises the player's level and
 * waits for its panel to close. The loss stage either ends the session or, when the player takes
 * the extra moves, requests Wait so that play goes on. Both endings quit through QuitFromRoutine,
 * which keeps the rule alive until the session routine has finished.
 */
#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "src/app/EventDispatcher.h"
#include "src/app/EventKey.h"
#include "src/app/EventManager.h"
#include "src/app/SystemClock.h"
#include "src/board/Content.h"
#include "src/board/ISlotContent.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/kit/WaitWithDelay.h"
#include "src/net/RpcLogic.h"
#include "src/net/TapTapLogic.h"
#include "src/rules/BIMatch.h"
#include "src/rules/LevelAnalytics.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/LevelRule.h"
#include "src/rules/LevelStatisticsHelper.h"
#include "src/rules/MatchBIHelper.h"
#include "src/rules/PlayerAccess.h"
#include "src/rules/RuleSeams.h"
#include "src/rules/SessionAssistant.h"
#include "src/rules/SessionInfo.h"
#include "src/rules/StartBoosters.h"
#include "src/storage/CommonConst.h"
#include "src/storage/RewardType.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/ui/BaseUI.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"

// How a level ends: the bonus phase, the win and the loss.

namespace Match3 {

namespace {

// An installed hook replaces the UI manager entirely, and the result may be null, which
// PanelClosed treats as closed.
BaseUI* OpenPanel(const std::string& path, const UIArgs& args) {
    RuleSeams& seams = RuleSeams::Get();
    if (seams.openPanel) return seams.openPanel(path, args);
    return UIManager::Inst()->ShowUI(path, false, args);
}

// Whether the panel has reported Closed; one that did not open (or is gone) cannot be waited for.
bool PanelClosed(const Engine::Handle<BaseUI>& panel) {
    if (!panel) return true;
    const auto* end = dynamic_cast<const IEndPanel*>(panel.Get());
    // A panel that does not implement IEndPanel has no way to report closing, so it counts as
    // closed and the win stage does not wait on it.
    return !end || end->Closed();
}

// Setting the end time here means the later SendGameEvent keeps this moment instead of stamping
// its own.
void StampEnd(BIMatch* record, const char* result, int usedMoves) {
    if (!record) return;
    record->LevelResult = std::string(result);
    record->LevelEndTime = SystemClock::Now();
    record->PlayerMove = usedMoves;
}

// The sound of an effect-and-sound entry.
void PlayEffectSound(int id) {
    const auto* effect = Table::EffectAndSound.Get(id);
    const auto* sound = effect ? Table::Sounds.Get(effect->Sound_ID) : nullptr;
    if (!sound || !sound->Sound_Res) {
        Engine::Log::Error("LR:no sound for effect " + std::to_string(id));
        return;
    }
    SoundPlay::PlaySFX(*sound->Sound_Res);
}

void SendGameEvent(BIMatch* record) {
    if (record) LevelAnalytics::SendGameEvent(*record);
}

} // namespace

void LevelRule::QuitFromRoutine() {
    SessionAssistant* assistant = SessionAssistant::main();
    if (!assistant) return;
    // The flag is up only during the Quit call. RecycleMustWait reads it to tell this quit from
    // one made outside, and the recycle is then put off to Update; recycling at once would destroy
    // the coroutine frame that is still running.
    _quittingFromRoutine = true;
    assistant->Quit();
    _quittingFromRoutine = false;
}

int LevelRule::PlayerLevel() const {
    return PlayerAccess::Level(SessionInfo::current ? SessionInfo::current->level() : 1);
}

// Succeeds only in Bonus mode from level 3 on. Unspent moves are turned into points: with 20 moves
// in total, 14 used and a destroyScore of 100, the skip adds 600.
bool LevelRule::skipBonus() {
    SessionInfo* session = SessionInfo::current.get();
    if (!session || GetMode() != PlayingMode::Bonus || session->level() < 3) return false;
    isSkip = true;
    SoundPlay::PlaySFX("Audio/Sound/button_normal");
    const auto* element = Table::MatchElement.Get(37);
    session->AddScorePoint((element ? element->destroyScore : 0) * (TotalMoves - UsedMoves));
    return true;
}

void LevelRule::RecomputeRewardAfterSkip() {
    LevelHelper& helper = *LevelHelper::Inst();
    // Assigned, not added, so whatever the bonus had built up is replaced by a count of the board
    // as it stands. One gray bomb, two line bombs, one disco bomb and 4 remaining moves give 10 +
    // 3 + 4 + 5 + 8 = 30.
    helper.LevelClearReward = 10;
    const int gray = Table::MatchElementId.GrayBomb();
    const int line = Table::MatchElementId.HorVGrayBomb();
    const int disco = Table::MatchElementId.DiscoBomb();
    for (ISlotContent* content : ILiveContent::GetAll<ISlotContent>()) {
        if (content->elementId == gray)
            helper.LevelClearReward += 3;
        else if (content->elementId == line)
            helper.LevelClearReward += 2;
        else if (content->elementId == disco)
            helper.LevelClearReward += 5;
    }
    helper.LevelClearReward += 2 * RemainMoves;
}

// Winning the very level listed in the unlock table gives three of that booster and marks it as
// new; IsPropFreeOnce then answers true for it at the following level.
void LevelRule::CheckNewInnerProps(int level) {
    const auto& unlocks = CommonConst::InnerPropUnlockLevelDict();
    auto found = unlocks.find(level);
    if (found == unlocks.end() || !PlayerAccess::HasPlayer()) return;
    UserLogic* user = UserLogic::Inst();
    user->AddGoods(static_cast<int32_t>(found->second), 3);
    user->State.NewInnerPropId = static_cast<int32_t>(found->second);
}

Engine::Routine LevelRule::BonusStage() {
    Engine::Handle<LevelRule> self = this;
    PreSessionLog(PlayingMode::Bonus);
    // Fixed before the bonus logic runs, because the win stage reports TotalMoves minus this
    // value. With 25 moves and 18 used it reports 7, whatever the bonus does to UsedMoves.
    if (bIMatch) bIMatch->PlayerMove = UsedMoves;
    LevelHelper::Inst()->LevelClearReward += 10;
    EventManager::Fire(EventManagerType::LevelBonus);
    const int level = SessionInfo::current ? SessionInfo::current->level() : 0;
    // The same level limit as in skipBonus, so the tip appears only where a tap can skip.
    if (level >= 3) RuleSeams::Get().skipTip(true);
    if (!bonus) bonus = Content::Emit<CompleteBonus>("BombBonus", ContentType::Bonus);
    Log("Start Bonus");
    // A bonus that is already complete is not run again; the win is requested directly.
    if (CompleteBonus* phase = bonus.Get(); phase && !phase->IsComplete()) {
        co_await phase->Logic();
        if (!self) co_return;
    }
    Log("Finish Bonus");
    Request(PlayingMode::YouWin);
}

Engine::Routine LevelRule::YouWinStage() {
    Engine::Handle<LevelRule> self = this;
    PreSessionLog(PlayingMode::YouWin);
    RuleSeams& seams = RuleSeams::Get();
    LevelHelper& helper = *LevelHelper::Inst();
    SessionInfo* session = SessionInfo::current.get();
    // Taken once, because the player's level is raised further down while rewards, panel and pass
    // request must all speak of the level just won.
    const int level = PlayerLevel();
    const int playerMove = bIMatch ? bIMatch->PlayerMove : 0;

    helper.Win = true;
    LevelAnalytics::SendComplete(level, TotalMoves - playerMove, PlayerAccess::Coins());
    if (bIMatch) {
        bIMatch->LevelEndTime = SystemClock::Now();
        bIMatch->LevelResult = std::string("PASS");
    }
    seams.skipTip(false);
    StartBoosters::SetStreakOnWin(helper);
    // The level-end handlers are called before the delegates are cleared; the other order would
    // leave nobody to notify.
    Project::onLevelComplete.Invoke();
    Project::onLevelEnd.Invoke();
    Project::ClearDelegates();
    CheckNewInnerProps(level);
    Log("Add Reward");
    helper.CacheUserCoin = PlayerAccess::Coins();
    if (bIMatch) bIMatch->Cash = helper.cash;
    SoundPlay::PlaySFX(100305);
    SendGameEvent(bIMatch.get());
    seams.hideBars();

    int reward = 0;
    if (const auto* row = Table::LevelInfo.Get(level)) {
        // On a bonus level the collected coin chips are added to the clear reward: 40 coins and a
        // clear reward of 25 make 65. Without a table row the error is logged and the clear reward
        // alone is paid.
        if (row->bonusLevel >= 1 && session)
            if (ILevelGoal* coins = session->GetGoal(Table::MatchElementId.CoinChip()))
                reward = seams.goalCount(coins, ItemColor::Unknown);
    } else {
        Engine::Log::Error("LR:no level information row for level " + std::to_string(level));
    }
    reward += helper.LevelClearReward;
    if (PlayerAccess::HasPlayer()) {
        UserLogic::Inst()->State.LevelCoinAmount = reward;
        UserLogic::Inst()->State.LevelStarAmount = 1;
    }
    const int grandTask = LevelStatisticsHelper::Inst()->GrandTaskCount();
    // The hook stands in for the network call; exactly one of the two runs.
    if (seams.passLevel)
        seams.passLevel(true, level, reward, helper.enterWithLifeBuff, grandTask);
    else
        RpcLogic::Inst()->PassLevel(true, level, reward, helper.enterWithLifeBuff, grandTask, [] {});
    if (level == 6 && PlayerAccess::HasPlayer()) {
        UserLogic::Inst()->AddGoods("Rocket", 3);
        UserLogic::Inst()->AddGoods("Bomb", 3);
        UserLogic::Inst()->AddGoods("Magnet", 3);
    }
    const int score = session ? session->score : 0;
    Engine::Handle<BaseUI> panel = OpenPanel("Prefab/PlayUI/Panel/GameWinPanel", {score, 1, level, reward});
    MatchBIHelper::GenerateBomb(MatchBIHelper::MatchBIType::three_star, 1);
    helper.LevelStar = 1;
    EventUtil::EventDispatcher::TriggerEvent(EventKey::OnLevelWin);
    // With a levelMax of 500, winning level 500 still stores 501, while winning 501 changes
    // nothing.
    if (level <= Table::GameConst.levelMax()) {
        PlayerAccess::SetLevel(level + 1);
        if (PlayerAccess::HasPlayer()) TapTapLogic::Inst()->UpdateUserLevel(level + 1);
    }
    LevelStatisticsHelper::Inst()->EndLevel();
    // No frame is spent here when the panel did not open.
    while (!PanelClosed(panel)) {
        co_await Engine::NextFrame{};
        if (!self) co_return;
    }
    // Quit hands the rule back; the recycle waits for this routine to end.
    QuitFromRoutine();
    Log("Win and Quit");
}

Engine::Routine LevelRule::YouLoseStage() {
    Engine::Handle<LevelRule> self = this;
    PreSessionLog(PlayingMode::YouLose);
    co_await Engine::WaitForSeconds(1.5f);
    if (!self) co_return;
    const int level = PlayerLevel();
    // A board still stuck after shuffling ends the level without offering extra moves.
    if (gameFailedAfterShuffle) {
        Log("Fail,beacause still no ant solution after shuffle ");
        ++SessionAssistant::SerialLoseCount;
        StampEnd(bIMatch.get(), "CantMove", UsedMoves);
        OpenPanel("Match3Submodule/Export/publicPanel/GameRetryPanel", {});
        LevelStatisticsHelper::Inst()->EndLevel();
        co_await Engine::WaitForSeconds(2.f);
        if (!self) co_return;
        QuitFromRoutine();
        // The record can still be read after the quit, because the rule's recycle waits for this
        // routine to end.
        SendGameEvent(bIMatch.get());
        co_return;
    }
    SessionInfo* session = SessionInfo::current.get();
    // Reset before the panel opens. Done afterwards it could wipe out an answer already given, and
    // not done at all an old answer would end the wait at once.
    if (session) session->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::Wait;
    LevelAnalytics::SendFail(level, PlayerAccess::Coins());
    OpenPanel("Prefab/PlayUI/Panel/GameFailPanel", {});
    co_await WaitWithDelay::Until(
        [] {
            return SessionInfo::current &&
                   SessionInfo::current->selectMoveBoosterResult != SessionInfo::SelectMoveBooster::Wait;
        },
        0.1f);
    if (!self) co_return;
    // Fetched again, since the pointer taken before the wait may no longer be the current session.
    session = SessionInfo::current.get();
    if (!session) co_return;
    if (session->selectMoveBoosterResult == SessionInfo::SelectMoveBooster::UnUse) {
        // Taken before the quit, and handed to the start panel afterwards.
        const int streak = StartBoosters::GiveUpStreak();
        Log("UnUse move booster ");
        // A loss counts here only once the player declines the moves; one continued with the
        // booster is not counted.
        ++SessionAssistant::SerialLoseCount;
        StampEnd(bIMatch.get(), "FAIL", UsedMoves);
        LevelStatisticsHelper::Inst()->EndLevel();
        QuitFromRoutine();
        SoundPlay::PlaySFX(100106);
        OpenPanel("Prefab/GameUI/Panel/GameStartPanel", {1, streak});
        SendGameEvent(bIMatch.get());
        co_return;
    }
    Log("Use move booster ");
    PlayEffectSound(6);
    ++LevelHelper::Inst()->retryReliveCount;
    if (bIMatch) ++bIMatch->BoostPlayOn;
    session->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::Wait;
    // Play resumes through the normal waiting stage, which picks up the booster queued by
    // AddFiveMove. If none could be made, the level simply waits for the next tap or stuck check.
    Request(PlayingMode::Wait);
}

} // namespace Match3
