#include "src/storage/ChangedDataInLevel.h"

void ChangedDataInLevel::Clear() {
    PreLevelUsedGoods.Clear();
    InLevelUsedGoods.Clear();
    BuyLifeCount = 0;
    WatchAdCount = 0;
    WheelGotLifeCount = 0;
}

void ChangedDataInLevel::AddPreLevelGoodsUseCount(int32_t goodsId) {
    ++PreLevelUsedGoods[goodsId];
}

void ChangedDataInLevel::AddInLevelGoodsUseCount(int32_t goodsId) {
    ++InLevelUsedGoods[goodsId];
}

void ChangedDataInLevel::ReduceInLevelGoodsUseCount(int32_t goodsId) {
    int* count = InLevelUsedGoods.Find(goodsId);
    // A cancel always follows its selection; one without it has nothing to undo.
    if (!count) return;
    if (--*count <= 0) InLevelUsedGoods.Remove(goodsId);
}
