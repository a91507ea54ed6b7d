#pragma once
#include <cstdint>

// What a finished level left: its number, the coins and the flowers it paid.
struct FinishLevelData {
    int32_t level = 0;
    int32_t coinNum = 0;
    int32_t flowerNum = 0;

    FinishLevelData() = default;
    FinishLevelData(int32_t level, int32_t coinNum, int32_t flowerNum)
        : level(level), coinNum(coinNum), flowerNum(flowerNum) {}
};
