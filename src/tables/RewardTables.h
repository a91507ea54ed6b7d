/*
 * Declares the row types of the chest, gift, reward and mail tables. Each class passes itself and
 * its int key type to RowTable and also holds the columns of one row, so table and record share a
 * type. ReadColumns is static and receives the row to fill. Integer fields start at 0 and texts
 * without a value, which is also what Cells gives for missing cells.
 */
#pragma once
#include "src/tables/CellTypes.h"
#include "src/tables/RowTable.h"

namespace Framework::Tables {

// A chest, found by its Key; its Content lists reward names and amounts ("Coin:100,BuffLife:30").
class TableChest : public RowTable<TableChest, int> {
public:
    static constexpr const char* TableName = "Chest";

    int Id = 0;
    Text Key;
    Text Icon;
    // Unparsed text: whoever uses it has to split the entries, and must allow for a cell without
    // text.
    Text Content;
    Text Name;

    static void ReadColumns(TableChest& row, const Json& cell);
};

// The reward tables below are slotted but read by nothing; their rows are carried as authored.

class TableGift : public RowTable<TableGift, int> {
public:
    static constexpr const char* TableName = "Gift";

    int Id = 0;
    Text GiftIcon;
    Text GiftName;
    TriangleList GiftGoods;
    // A flat list of integers, with no counts attached, unlike the triples in GiftGoods.
    std::vector<int> RandomGiftGoods;

    static void ReadColumns(TableGift& row, const Json& cell);
};

// Holds a level, its rewards as integer pairs and an icon; the row key is Id, not Level.
class TableLoginReward : public RowTable<TableLoginReward, int> {
public:
    static constexpr const char* TableName = "LoginReward";

    int Id = 0;
    int Level = 0;
    IntIntDic Rewards;
    Text GiftIcon;

    static void ReadColumns(TableLoginReward& row, const Json& cell);
};

// Rewards tied to a range of levels given by two separate bounds.
class TableStarReward : public RowTable<TableStarReward, int> {
public:
    static constexpr const char* TableName = "StarReward";

    int Id = 0;
    int LevelBottom = 0;
    int LevelTop = 0;
    IntIntDic Rewards;

    static void ReadColumns(TableStarReward& row, const Json& cell);
};

// Coin amounts sit in fields of their own, apart from the integer pairs in Rewards.
class TablePurchaseReward : public RowTable<TablePurchaseReward, int> {
public:
    static constexpr const char* TableName = "PurchaseReward";

    int Id = 0;
    int Coin = 0;
    IntIntDic Rewards;
    int CoinAdv = 0;

    static void ReadColumns(TablePurchaseReward& row, const Json& cell);
};

// A daily goal: its type as text, the number to reach, text ids for title and description, and the
// rewards.
class TableDailyTarget : public RowTable<TableDailyTarget, int> {
public:
    static constexpr const char* TableName = "DailyTarget";

    int Id = 0;
    int Index = 0;
    Text TargetType;
    Text Icon;
    int GoalNum = 0;
    Text TitleTxtId;
    Text descriptionTxtId;
    IntIntDic Rewards;

    static void ReadColumns(TableDailyTarget& row, const Json& cell);
};

// One row is a single wheel entry; rows with the same WheelId belong together, while Id identifies
// the entry itself.
class TableWheels : public RowTable<TableWheels, int> {
public:
    static constexpr const char* TableName = "Wheels";

    int Id = 0;
    int WheelId = 0;
    int GoodsId = 0;
    int Num = 0;
    int Weight = 0;

    static void ReadColumns(TableWheels& row, const Json& cell);
};

// Goods with a count and an integer price; Discount is text and needs converting before any
// arithmetic.
class TableInventory : public RowTable<TableInventory, int> {
public:
    static constexpr const char* TableName = "Inventory";

    int Id = 0;
    int GoodsId = 0;
    int Num = 0;
    int Price = 0;
    Text Discount;
    Text Description;

    static void ReadColumns(TableInventory& row, const Json& cell);
};

// Mails (no registry slot: never loaded; has no Init(string)).
class TableMail : public RowTable<TableMail, int> {
public:
    static constexpr const char* TableName = "Mail";

    int Id = 0;
    Text Photo;
    Text Title;
    Text Content;
    TriangleList Reward;
    Text Sender;
    Text Yours;

    // Declaring any Init here hides the inherited overloads, so this forwarder is needed to keep
    // the call without arguments available.
    void Init() { RowTable::Init(); }
    // Deleted so that passing a string is a compile error.
    void Init(const std::string&) = delete;
    static void ReadColumns(TableMail& row, const Json& cell);
};

} // namespace Framework::Tables
