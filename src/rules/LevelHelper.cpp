/*
 * Keeps the state that one level's start, play and end hand to each other, in a singleton. Awaking
 * the helper also connects the saved win streak to UserLogic. AddFiveMove is the answering half of
 * the loss stage's question: it writes to the current session, which that stage is waiting on.
 */
#include "src/rules/LevelHelper.h"

#include "engine/core/Log.h"
#include "src/rules/BoosterAccess.h"
#include "src/rules/SessionInfo.h"
#include "src/storage/CommonConst.h"
#include "src/storage/RewardItemConst.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"

namespace Match3 {

void LevelHelper::OnAwake() {
    ConnectWinCount();
}

void LevelHelper::ConnectWinCount() {
    if (UserLogic* user = UserLogic::Inst())
        user->SetWinCountSource([] {
            // Looks the helper up on each call instead of capturing it, so no pointer to a
            // destroyed helper is kept; without one the streak reads as 0.
            LevelHelper* helper = LevelHelper::Inst();
            return helper ? helper->oldContinuedWin : 0;
        });
}

void LevelHelper::Reset() {
    CacheUserBanknode = 0;
    CacheUserCoin = 0;
    cash = 0;
    LevelClearReward = 0;
    LevelStar = 0;
    ExtraMove = 0;
    retryReliveCount = 0;
    score = 0;
    FrontBoosters.clear();
    LevelBehaviour.clear();
    oldContinuedWin = -1;
    Win = false;
    FreePropUsed = false;
}

// Goods and reward types are matched by name. A booster listed under unlock level 9 is free at
// level 10 and at no other level.
bool LevelHelper::IsPropFreeOnce(int level, int32_t goodsId) {
    const std::string goodsName = RewardItemConst::GoodsIdToGoodsName(goodsId);
    if (goodsName.empty()) return false;
    for (const auto& [unlockLevel, type] : CommonConst::InnerPropUnlockLevelDict()) {
        const auto typeName = RewardTypeToName(static_cast<int32_t>(type));
        if (unlockLevel + 1 == level && typeName && *typeName == goodsName) return true;
    }
    return false;
}

int32_t LevelHelper::GetBehaviourCount(const std::string& /*dateKey*/, int32_t type) {
    LevelHelper* helper = Inst();
    if (!helper) return 0;
    auto it = helper->LevelBehaviour.find(type);
    return it == helper->LevelBehaviour.end() ? 0 : it->second;
}

void LevelHelper::AddFiveMove() {
    SessionInfo* session = SessionInfo::current.get();
    if (!session) {
        Engine::Log::Error("Add five moves without a level session");
        return;
    }
    const auto* row = Table::Goods.Get(Table::GoodsId.Add5Moves());
    ILiveContent* booster = row ? Boosters::Make(row->AddBoosterLogicName.value_or("")) : nullptr;
    if (!booster) {
        // The answer still goes to the waiting loss, so the level does not wait for ever.
        Engine::Log::Error("No booster for the add-five-moves goods");
    } else {
        // Queued before the answer is given: once the loss stage reads Use it requests Wait, and
        // the waiting stage then finds this booster and requests Booster.
        session->mBooster.push_back(booster);
    }
    session->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::Use;
}

} // namespace Match3
