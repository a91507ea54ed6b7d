#pragma once
#include "src/tables/CellTypes.h"
#include "src/tables/RowTable.h"

namespace Framework::Tables {

// One kind of goods (boosters above all): pictures, name key, the board templates that run it.
class TableGoods : public RowTable<TableGoods, int> {
public:
    static constexpr const char* TableName = "Goods";

    int Id = 0;
    Text Name;
    Text Icon;
    Text Prefab;
    Text AddBoosterLogicName;
    int FrontBooster = 0;
    int MiddleBooster = 0;
    int BackBooster = 0;
    int GoodsType = 0;
    int UnlockLevel = 0;
    Text Des;

    static void ReadColumns(TableGoods& row, const Json& cell);
};

// Offers sold for coins: a price and the goods with their counts.
class TableGoodsBundle : public RowTable<TableGoodsBundle, int> {
public:
    static constexpr const char* TableName = "GoodsBundle";

    int Id = 0;
    Text Name;
    Text Icon;
    IntIntDic Content;
    int Price = 0;

    static void ReadColumns(TableGoodsBundle& row, const Json& cell);
};

// Store offers (slotted, read by nothing).
class TableStore : public RowTable<TableStore, int> {
public:
    static constexpr const char* TableName = "Store";

    int Id = 0;
    Text StoreId;
    Text Name;
    Text Icon;
    int ShowLevel = 0;
    int Coin = 0;
    IntIntDic Content;
    int NoAd = 0;
    int Price = 0;
    int Rank = 0;

    static void ReadColumns(TableStore& row, const Json& cell);
};

} // namespace Framework::Tables
