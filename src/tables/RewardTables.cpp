/*
 * Reads the rows of the chest, gift, reward, wheel, inventory and mail tables. Each ReadColumns
 * works on one JSON object and overwrites every field of the row it is given, so nothing from an
 * earlier fill remains. Compound columns are stored as strings in the JSON and go through a Table
 * parser chosen to suit the field's type: pairs, triples or a flat integer list. Column names are
 * matched as written, and a wrong one quietly gives 0 or no text.
 */
#include "src/tables/RewardTables.h"

#include "src/tables/Table.h"

namespace Framework::Tables {

void TableChest::ReadColumns(TableChest& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Key = Cells::Str(cell, "Key");
    row.Icon = Cells::Str(cell, "Icon");
    // Chest contents stay as raw text, because the entries carry reward names, which the integer
    // parsers used for the other tables are not meant for.
    row.Content = Cells::Str(cell, "Content");
    row.Name = Cells::Str(cell, "Name");
}

void TableGift::ReadColumns(TableGift& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.GiftIcon = Cells::Str(cell, "GiftIcon");
    row.GiftName = Cells::Str(cell, "GiftName");
    // The two gift columns have different shapes: this one holds integer triples, the next a plain
    // list of integers.
    row.GiftGoods = Table::string2List_Triangle_int_int_int(Cells::Str(cell, "GiftGoods"));
    row.RandomGiftGoods = Table::string2ArrayInt(Cells::Str(cell, "RandomGiftGoods"));
}

void TableLoginReward::ReadColumns(TableLoginReward& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Level = Cells::Int(cell, "Level");
    row.Rewards = Table::string2Dic_int_int(Cells::Str(cell, "Rewards"));
    row.GiftIcon = Cells::Str(cell, "GiftIcon");
}

void TableStarReward::ReadColumns(TableStarReward& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    // Both bounds are stored as read, without being compared or put in order.
    row.LevelBottom = Cells::Int(cell, "LevelBottom");
    row.LevelTop = Cells::Int(cell, "LevelTop");
    row.Rewards = Table::string2Dic_int_int(Cells::Str(cell, "Rewards"));
}

void TablePurchaseReward::ReadColumns(TablePurchaseReward& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Coin = Cells::Int(cell, "Coin");
    row.Rewards = Table::string2Dic_int_int(Cells::Str(cell, "Rewards"));
    row.CoinAdv = Cells::Int(cell, "CoinAdv");
}

void TableDailyTarget::ReadColumns(TableDailyTarget& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Index = Cells::Int(cell, "Index");
    row.TargetType = Cells::Str(cell, "TargetType");
    row.Icon = Cells::Str(cell, "Icon");
    row.GoalNum = Cells::Int(cell, "GoalNum");
    row.TitleTxtId = Cells::Str(cell, "TitleTxtId");
    // This key starts with a lower-case letter, unlike its neighbours; changing the case would
    // leave the field without text.
    row.descriptionTxtId = Cells::Str(cell, "descriptionTxtId");
    row.Rewards = Table::string2Dic_int_int(Cells::Str(cell, "Rewards"));
}

void TableWheels::ReadColumns(TableWheels& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.WheelId = Cells::Int(cell, "WheelId");
    row.GoodsId = Cells::Int(cell, "GoodsId");
    row.Num = Cells::Int(cell, "Num");
    // The weight is the raw integer of this row alone; nothing is scaled or summed over a wheel
    // while reading.
    row.Weight = Cells::Int(cell, "Weight");
}

void TableInventory::ReadColumns(TableInventory& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.GoodsId = Cells::Int(cell, "GoodsId");
    row.Num = Cells::Int(cell, "Num");
    row.Price = Cells::Int(cell, "Price");
    // Discount is text, so a numeric cell 20 is kept as "20", while Price beside it becomes an
    // int.
    row.Discount = Cells::Str(cell, "Discount");
    row.Description = Cells::Str(cell, "Description");
}

void TableMail::ReadColumns(TableMail& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Photo = Cells::Str(cell, "Photo");
    row.Title = Cells::Str(cell, "Title");
    row.Content = Cells::Str(cell, "Content");
    row.Reward = Table::string2List_Triangle_int_int_int(Cells::Str(cell, "Reward"));
    row.Sender = Cells::Str(cell, "Sender");
    row.Yours = Cells::Str(cell, "Yours");
}

} // namespace Framework::Tables
