#pragma once
#include <cstdint>

#include "src/tables/CellTypes.h"

// What the player used and bought during the level being played; feeds the level's analytics events
// and is not stored. Reset when the field of a new level has been built.
class ChangedDataInLevel {
public:
    // The analytics events take these maps as they stand.
    using GoodsCounts = Framework::Tables::IntIntDic;

    void Clear();
    void AddPreLevelGoodsUseCount(int32_t goodsId);
    void AddInLevelGoodsUseCount(int32_t goodsId);
    // Undoes one AddInLevelGoodsUseCount; the entry goes when it reaches 0.
    void ReduceInLevelGoodsUseCount(int32_t goodsId);
    void AddBuyLifeCount() { ++BuyLifeCount; }
    void AddWatchAdCount() { ++WatchAdCount; }
    void AddWheelGotLifeCount() { ++WheelGotLifeCount; }

    // Pre-level boosters taken from the player's stock (goods id to count).
    GoodsCounts PreLevelUsedGoods;
    // In-level boosters selected and not cancelled.
    GoodsCounts InLevelUsedGoods;
    int32_t BuyLifeCount = 0;
    int32_t WatchAdCount = 0;
    int32_t WheelGotLifeCount = 0;
};
