/*
 * Turns JSON rows of goods, coin bundles and store offers into typed records. Plain columns go
 * straight through Cells, while a Content column takes two steps: it is read as text first and
 * then parsed into an integer-to-integer dictionary by Table.
 */
#include "src/tables/GoodsTables.h"

#include "src/tables/Table.h"

namespace Framework::Tables {

void TableGoods::ReadColumns(TableGoods& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Name = Cells::Str(cell, "Name");
    row.Icon = Cells::Str(cell, "Icon");
    row.Prefab = Cells::Str(cell, "Prefab");
    row.AddBoosterLogicName = Cells::Str(cell, "AddBoosterLogicName");
    // A missing booster column reads 0, so it looks the same as an authored 0.
    row.FrontBooster = Cells::Int(cell, "FrontBooster");
    row.MiddleBooster = Cells::Int(cell, "MiddleBooster");
    row.BackBooster = Cells::Int(cell, "BackBooster");
    row.GoodsType = Cells::Int(cell, "GoodsType");
    row.UnlockLevel = Cells::Int(cell, "UnlockLevel");
    row.Des = Cells::Str(cell, "Des");
}

void TableGoodsBundle::ReadColumns(TableGoodsBundle& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Name = Cells::Str(cell, "Name");
    row.Icon = Cells::Str(cell, "Icon");
    // The parser is handed an optional text: a missing or null cell arrives as no text, not as "".
    row.Content = Table::string2Dic_int_int(Cells::Str(cell, "Content"));
    row.Price = Cells::Int(cell, "Price");
}

void TableStore::ReadColumns(TableStore& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.StoreId = Cells::Str(cell, "StoreId");
    row.Name = Cells::Str(cell, "Name");
    row.Icon = Cells::Str(cell, "Icon");
    row.ShowLevel = Cells::Int(cell, "ShowLevel");
    row.Coin = Cells::Int(cell, "Coin");
    // The cell must hold the pairs as one string; a JSON object here would read as no text and its
    // entries would not reach the parser.
    row.Content = Table::string2Dic_int_int(Cells::Str(cell, "Content"));
    row.NoAd = Cells::Int(cell, "NoAd");
    row.Price = Cells::Int(cell, "Price");
    row.Rank = Cells::Int(cell, "Rank");
}

} // namespace Framework::Tables
