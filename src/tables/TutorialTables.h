#pragma once
#include "src/tables/CellTypes.h"
#include "src/tables/RowTable.h"

namespace Framework::Tables {

// One step of a level's board guide: cells to highlight and open, its text and arrows.
class TableLevelTutorial : public RowTable<TableLevelTutorial, int> {
public:
    static constexpr const char* TableName = "LevelTutorial";

    int Id = 0;
    int Level = 0;
    Framework::Tables::Text Msg;
    Framework::Tables::Text TutorialLogic;
    int index = 0;
    TriangleList HLCells;
    TriangleList ClickCells;
    Framework::Tables::Text Text;
    int TextYOffset = 0;
    bool HasContiueBtn = false;
    bool HLGoals = false;
    bool HLPet = false;
    bool ArrowAtGoals = false;
    bool TipDrop = false;
    int HLBooster = 0;
    int ArrowAtBooster = 0;

    static void ReadColumns(TableLevelTutorial& row, const Json& cell);
};

// Tutorial texts of panels outside the board, keyed by text id.
class TableUITutorial : public RowTable<TableUITutorial, std::string> {
public:
    static constexpr const char* TableName = "UITutorial";

    Framework::Tables::Text Id;
    Framework::Tables::Text Msg;
    Framework::Tables::Text Text;
    int TextYOffset = 0;
    bool HasContiueBtn = false;

    static void ReadColumns(TableUITutorial& row, const Json& cell);
};

// Reward lists by id (slotted, read by nothing).
class TableTutorialReward : public RowTable<TableTutorialReward, int> {
public:
    static constexpr const char* TableName = "TutorialReward";

    int Id = 0;
    IntIntDic Rewards;

    static void ReadColumns(TableTutorialReward& row, const Json& cell);
};

} // namespace Framework::Tables
