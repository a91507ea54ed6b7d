#pragma once
#include <cstdint>

// What a finished level hands over to the lobby for this run.
struct UserStateVo {
    // The in-level booster unlocked by the last level, or -1 for none.
    int32_t NewInnerPropId = -1;
    // Grand-task targets collected in the last won level.
    int32_t GrandTaskTargetCount = 0;
    // Coins and stars won in the last level.
    int32_t LevelCoinAmount = 0;
    int32_t LevelStarAmount = 0;

    void ResetAll() { NewInnerPropId = -1; }
};
