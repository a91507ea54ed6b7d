/*
 * Carries the win streak across a level and turns it, together with the goods in the helper's
 * front list, into queued boosters. SaveStreakAtStart moves the count from the player into
 * helper.oldContinuedWin; GenerateBoosters and SetStreakOnWin both work from that saved value, so
 * it has to run before them. The player's own count is zeroed at that point, and SetStreakOnWin
 * writes the new one. StreakBoosters, Plan and StreakAfterWin depend on their arguments alone.
 */
#include "src/rules/StartBoosters.h"

#include <string>

#include "engine/core/Log.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/SessionInfo.h"
#include "src/storage/DataManager.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/RewardItemConst.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"

namespace Match3::StartBoosters {

namespace {

// The sound of effect-and-sound entry 5, the one every start booster plays.
constexpr int kStartBoosterEffect = 5;

// The player's account, when the start-up reply has filled it.
UserBo* Player() {
    UserLogic* user = UserLogic::Inst();
    return user && !user->User.IsEmpty() ? &user->User : nullptr;
}

} // namespace

std::vector<int32_t> StreakBoosters(int32_t streak, int32_t rocket, int32_t bomb, int32_t rainbowBall) {
    std::vector<int32_t> earned;
    if (streak > 0) earned.push_back(rocket);
    if (streak > 1) earned.push_back(bomb);
    if (streak > 2) earned.push_back(rainbowBall);
    return earned;
}

// A goods listed twice gives two entries, each paid for separately. An empty hasBuff counts as no
// buff, so every front booster is then paid for.
std::vector<Queued> Plan(const std::vector<int32_t>& front, const std::vector<int32_t>& earned,
                         const std::function<bool(int32_t goodsId)>& hasBuff) {
    std::vector<Queued> plan;
    for (int32_t goods : front)
        plan.push_back({goods, IBoosterLogic::Source::FrontBooster, !(hasBuff && hasBuff(goods))});
    for (int32_t goods : earned)
        plan.push_back({goods, IBoosterLogic::Source::ContinueWin, false});
    return plan;
}

int32_t StreakAfterWin(int32_t levelBefore, int32_t unlockLevel, int32_t oldStreak) {
    // Tested first because this level is also below the unlock level. With unlock level 10, a win
    // at 9 gives 1 whatever the old streak, a win at 8 gives 0, and a win at 10 with an old streak
    // of 2 gives 3.
    if (levelBefore == unlockLevel - 1) return 1;
    if (levelBefore < unlockLevel) return 0;
    return oldStreak + 1;
}

void GenerateBoosters(SessionInfo& session, LevelHelper& helper) {
    GenerateBoosters(session.mBooster, session.boosterSelected, helper);
}

void GenerateBoosters(std::vector<Engine::Handle<ILiveContent>>& queue, bool& boosterSelected,
                      LevelHelper& helper) {
    UserBo* player = Player();
    for (int32_t goods : StreakBoosters(helper.oldContinuedWin, Table::GoodsId.Rocket(),
                                        Table::GoodsId.Bomb(), Table::GoodsId.RainbowBall()))
        helper.ContinuedWinBoosters.push_back(goods);
    const auto hasBuff = [player](int32_t goods) {
        return player && player->HasBuff(RewardItemConst::GoodsIdToBuffName(goods));
    };
    const std::vector<Queued> plan = Plan(helper.FrontBoosters, helper.ContinuedWinBoosters, hasBuff);
    // The plan holds its own copies of the ids, so both lists can be emptied before the loop; a
    // second call then cannot queue the same front boosters again.
    helper.FrontBoosters.clear();
    helper.ContinuedWinBoosters.clear();

    const auto* effect = Table::EffectAndSound.Get(kStartBoosterEffect);
    // Without the table entry the boosters are still queued, with an empty sound name.
    const std::string soundName = effect ? std::to_string(effect->Sound_ID) : std::string();
    for (const Queued& queued : plan) {
        const auto* row = Table::Goods.Get(queued.goodsId);
        if (!row) {
            Engine::Log::Error("Start booster: no goods " + std::to_string(queued.goodsId));
            continue;
        }
        ILiveContent* content = Boosters::Make(row->AddBoosterLogicName.value_or(""));
        IBoosterLogic* booster = Boosters::Logic(content);
        if (!booster) continue;
        booster->source = queued.source;
        booster->boosterSoundName = soundName;
        queue.push_back(content);
        boosterSelected = true;
        // Payment comes last, so goods that failed a check above cost nothing. Without a player
        // the booster is queued free and not counted as used.
        if (!queued.takeFromPlayer || !player) continue;
        UserLogic::Inst()->AddGoods(queued.goodsId, -1);
        if (DataManager* data = DataManager::Inst())
            data->ChangedDataInLevel().AddPreLevelGoodsUseCount(queued.goodsId);
    }
}

void SaveStreakAtStart(LevelHelper& helper) {
    LevelHelper::ConnectWinCount();
    UserBo* player = Player();
    if (!player) return;
    // The count must be copied before it is zeroed; calling this twice would save 0 and lose the
    // streak.
    helper.oldContinuedWin = player->ContinuedWinCount();
    player->ContinuedWinCount(0);
}

void SetStreakOnWin(const LevelHelper& helper) {
    UserBo* player = Player();
    MetaLogic* meta = MetaLogic::Inst();
    if (!player || !meta) return;
    player->ContinuedWinCount(
        StreakAfterWin(player->Level(), meta->Config.ConWinGiftUnlockLevel, helper.oldContinuedWin));
}

int32_t GiveUpStreak() {
    UserLogic* user = UserLogic::Inst();
    if (!user) return 0;
    // Read ahead of the reset, and returned even when the account is empty and nothing is cleared.
    const int32_t before = user->WinCountInGaming();
    if (UserBo* player = Player()) player->ContinuedWinCount(0);
    return before;
}

} // namespace Match3::StartBoosters
