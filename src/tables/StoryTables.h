#pragma once
#include "src/tables/CellTypes.h"
#include "src/tables/RowTable.h"

namespace Framework::Tables {

// A story chapter of the meta game.
class TableChapter : public RowTable<TableChapter, int> {
public:
    static constexpr const char* TableName = "Chapter";

    int Id = 0;
    Text Name;
    Text Date;
    Text Diary;

    static void ReadColumns(TableChapter& row, const Json& cell);
};

// A task a lobby character hands out inside a chapter, paid with stars.
class TableTask : public RowTable<TableTask, int> {
public:
    static constexpr const char* TableName = "Task";

    int Id = 0;
    int Chapter = 0;
    int Group = 0;
    int Part = 0;
    int Step = 0;
    int Cost = 0;
    Text Npc;
    Text Icon;
    Text Title;
    Text PreDialogGroupId;
    Text Event;
    Text PostDialogGroupId;
    IntIntDic Reward;
    int Collection = 0;
    int UnlockDiary = 0;
    StringIntDic UnlockArchive;

    static void ReadColumns(TableTask& row, const Json& cell);
};

// One step of the grand task; rows of one TargetType form a chain of consecutive ids.
class TableGrandTask : public RowTable<TableGrandTask, int> {
public:
    static constexpr const char* TableName = "GrandTask";

    int Id = 0;
    int Step = 0;
    Text TargetType;
    int TargetCount = 0;
    Text RewardType;
    int RewardAmount = 0;

    static void ReadColumns(TableGrandTask& row, const Json& cell);
};

// An archive entry of a character's profile.
class TableArchives : public RowTable<TableArchives, std::string> {
public:
    static constexpr const char* TableName = "Archives";

    Text Id;
    Text RoleId;
    int Index = 0;
    Text Title;
    int Important = 0;
    int KeyCount = 0;
    Text Image;
    Text Content;

    static void ReadColumns(TableArchives& row, const Json& cell);
};

// A diary page; ids run from 1 without gaps.
class TableDiary : public RowTable<TableDiary, int> {
public:
    static constexpr const char* TableName = "Diary";

    int Id = 0;
    Text Date;
    Text Content;

    static void ReadColumns(TableDiary& row, const Json& cell);
};

// An item of the collection bookcase; ids run from 1 without gaps.
class TableCollection : public RowTable<TableCollection, int> {
public:
    static constexpr const char* TableName = "Collection";

    int Id = 0;
    Text Type;
    Text Image;
    Text Name;
    Text Content;

    static void ReadColumns(TableCollection& row, const Json& cell);
};

// A skin of one bedroom furniture piece.
class TableFurniture : public RowTable<TableFurniture, std::string> {
public:
    static constexpr const char* TableName = "Furniture";

    Text Id;
    Text Name;
    Text Skin;

    static void ReadColumns(TableFurniture& row, const Json& cell);
};

} // namespace Framework::Tables
