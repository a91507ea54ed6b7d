#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/app/D_MonoSingleton.h"

namespace Match3 {

// The per-level scratchpad that the start panel, the rule, the pieces and the level screens share:
// the chosen and earned start boosters, the coin reward, retries, behaviour counts, the win streak
// saved at the start and the win flag. Created on first use; lives for the whole run.
class LevelHelper : public D_MonoSingleton<LevelHelper> {
public:
    // 0 draws the direction of a new rocket with the design's probability, 2 is vertical, anything
    // else horizontal.
    int32_t rocketDirection = 0;
    std::vector<int32_t> FrontBoosters;
    std::vector<int32_t> ContinuedWinBoosters;
    int32_t CacheUserBanknode = 0;
    int32_t CacheUserCoin = 0;
    int32_t cash = 500;
    int32_t LevelClearReward = 0;
    int32_t LevelStar = 0;
    int32_t ExtraMove = 0;
    // 0 when the level was entered from the lobby, one more for each restart.
    int32_t retryCount = 0;
    int32_t retryReliveCount = 0;
    int32_t score = 0;
    // Behaviour counts of this level by MatchBIHelper::MatchBIType.
    std::map<int32_t, int32_t> LevelBehaviour;
    bool enterWithLifeBuff = false;
    // The win streak before the level was entered; -1 before the first level.
    int32_t oldContinuedWin = -1;
    bool Win = false;
    bool FreePropUsed = false;

    // What showing a level on the start panel clears; the rocket direction, the earned boosters, the
    // retry count and the life-buff mark stay.
    void Reset();

    // Whether goods `goodsId` is the in-level booster that unlocked at the level just before `level`
    // (its first use there is free).
    static bool IsPropFreeOnce(int level, int32_t goodsId);
    // This level's count of a behaviour; the date key is not used.
    static int32_t GetBehaviourCount(const std::string& dateKey, int32_t type);
    // Queues the add-five-moves booster on the session and answers the fail panel's question with Use.
    static void AddFiveMove();

    // Makes the player's streak before the level what UserLogic::WinCountInGaming answers.
    static void ConnectWinCount();

protected:
    void OnAwake() override;
};

} // namespace Match3
