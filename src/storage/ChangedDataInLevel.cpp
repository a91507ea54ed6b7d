#include "src/storage/ChangedDataInLevel.h"

void ChangedDataInLevel::Clear() {
    PreLevelUsedGoods.clear();
    InLevelUsedGoods.clear();
    BuyLifeCount = 0;
    WatchAdCount = 0;
    WheelGotLifeCount = 0;
}

void ChangedDataInLevel::AddPreLevelGoodsUseCount(int32_t goodsId) {
    ++PreLevelUsedGoods.try_emplace(goodsId).first->second;
}

void ChangedDataInLevel::AddInLevelGoodsUseCount(int32_t goodsId) {
    ++InLevelUsedGoods.try_emplace(goodsId).first->second;
}

void ChangedDataInLevel::ReduceInLevelGoodsUseCount(int32_t goodsId) {
    auto it = InLevelUsedGoods.find(goodsId);
    // A cancel always follows its selection; one without it has nothing to undo.
    if (it == InLevelUsedGoods.end()) return;
    if (--it->second <= 0) InLevelUsedGoods.erase(goodsId);
}
