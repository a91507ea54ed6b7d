#pragma once
#include "src/tables/CellTypes.h"
#include "src/tables/RowTable.h"

namespace Framework::Tables {

// One row per level number: which design file it plays and whether it is a bonus level.
class TableLevelInfo : public RowTable<TableLevelInfo, int> {
public:
    static constexpr const char* TableName = "LevelInfo";

    int Id = 0;
    int fileId = 0;
    int Collection = 0;
    int Coin = 0;
    int bonusLevel = 0;
    int noCrown = 0;
    int difficulty = 0;

    static void ReadColumns(TableLevelInfo& row, const Json& cell);
};

// Rewards per level (slotted, read by nothing).
class TableLevelReward : public RowTable<TableLevelReward, int> {
public:
    static constexpr const char* TableName = "LevelReward";

    int Id = 0;
    int Level = 0;
    IntIntDic Rewards;

    static void ReadColumns(TableLevelReward& row, const Json& cell);
};

// Common levels (no registry slot: never loaded).
class TableCommonLevel : public RowTable<TableCommonLevel, int> {
public:
    static constexpr const char* TableName = "CommonLevel";

    int Id = 0;
    Text LevelPrefab;
    int TargetCount = 0;
    int Time = 0;
    int CoinReward = 0;
    TriangleList GiftGoods;

    static void ReadColumns(TableCommonLevel& row, const Json& cell);
};

// Guns (no registry slot; has no Init(string)).
class TableGun : public RowTable<TableGun, int> {
public:
    static constexpr const char* TableName = "Gun";

    int Id = 0;
    Text GunPrefab;
    int GunType = 0;

    void Init() { RowTable::Init(); }
    void Init(const std::string&) = delete;
    static void ReadColumns(TableGun& row, const Json& cell);
};

// Fun entries (no registry slot).
class TableFun : public RowTable<TableFun, int> {
public:
    static constexpr const char* TableName = "Fun";

    int Id = 0;
    Text RoldId;
    Text Context;
    int ActiveTask = 0;

    static void ReadColumns(TableFun& row, const Json& cell);
};

// Word layouts (no registry slot; has no Init(string)).
class TableWord_install : public RowTable<TableWord_install, int> {
public:
    static constexpr const char* TableName = "Word_install";

    int Id = 0;
    Text Layout;
    TriangleList Reward;

    void Init() { RowTable::Init(); }
    void Init(const std::string&) = delete;
    static void ReadColumns(TableWord_install& row, const Json& cell);
};

} // namespace Framework::Tables
