/*
 * Fills the typed rows of the level, gun, fun and word layout tables from JSON. Numbers and texts
 * are taken directly through Cells; reward and gift columns are read as text and then parsed by
 * Table into pairs or lists of integer triples.
 */
#include "src/tables/LevelTables.h"

#include "src/tables/Table.h"

namespace Framework::Tables {

void TableLevelInfo::ReadColumns(TableLevelInfo& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.fileId = Cells::Int(cell, "fileId");
    row.Collection = Cells::Int(cell, "Collection");
    row.Coin = Cells::Int(cell, "Coin");
    // Kept as an integer, not reduced to true or false, so a value such as 2 survives as 2.
    row.bonusLevel = Cells::Int(cell, "bonusLevel");
    row.noCrown = Cells::Int(cell, "noCrown");
    row.difficulty = Cells::Int(cell, "difficulty");
}

void TableLevelReward::ReadColumns(TableLevelReward& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Level = Cells::Int(cell, "Level");
    // Rewards become integer pairs here, unlike the triples used for GiftGoods and Reward below.
    row.Rewards = Table::string2Dic_int_int(Cells::Str(cell, "Rewards"));
}

void TableCommonLevel::ReadColumns(TableCommonLevel& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.LevelPrefab = Cells::Str(cell, "LevelPrefab");
    row.TargetCount = Cells::Int(cell, "TargetCount");
    row.Time = Cells::Int(cell, "Time");
    row.CoinReward = Cells::Int(cell, "CoinReward");
    row.GiftGoods = Table::string2List_Triangle_int_int_int(Cells::Str(cell, "GiftGoods"));
}

void TableGun::ReadColumns(TableGun& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.GunPrefab = Cells::Str(cell, "GunPrefab");
    row.GunType = Cells::Int(cell, "GunType");
}

void TableFun::ReadColumns(TableFun& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    // The string must match the table's own key letter for letter, odd spelling included; a
    // mismatch raises no error and just leaves the field without text.
    row.RoldId = Cells::Str(cell, "RoldId");
    row.Context = Cells::Str(cell, "Context");
    row.ActiveTask = Cells::Int(cell, "ActiveTask");
}

void TableWord_install::ReadColumns(TableWord_install& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Layout = Cells::Str(cell, "Layout");
    // A missing cell reaches the parser as no text, distinct from an empty string.
    row.Reward = Table::string2List_Triangle_int_int_int(Cells::Str(cell, "Reward"));
}

} // namespace Framework::Tables
