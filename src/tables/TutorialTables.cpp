/*
 * Fills the rows of three tutorial tables from their JSON cells. Plain columns are read through
 * Cells, while composite ones are read as text first and then converted by the parse functions of
 * Table, whose handling of bad input therefore applies here.
 */
#include "src/tables/TutorialTables.h"

#include "src/tables/Table.h"

namespace Framework::Tables {

void TableLevelTutorial::ReadColumns(TableLevelTutorial& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Level = Cells::Int(cell, "Level");
    row.Msg = Cells::Str(cell, "Msg");
    row.TutorialLogic = Cells::Str(cell, "TutorialLogic");
    row.index = Cells::Int(cell, "index");
    // Unreadable coordinates are logged and become 0, and empty items stay in the list as empty
    // entries.
    row.HLCells = Table::string2List_Triangle_int_int_int(Cells::Str(cell, "HLCells"));
    row.ClickCells = Table::string2List_Triangle_int_int_int(Cells::Str(cell, "ClickCells"));
    row.Text = Cells::Str(cell, "Text");
    row.TextYOffset = Cells::Int(cell, "TextYOffset");
    // Flags are text columns: "1", "TRUE" and "true" set them, and a missing value means false.
    row.HasContiueBtn = Table::string2Bool(Cells::Str(cell, "HasContiueBtn"));
    row.HLGoals = Table::string2Bool(Cells::Str(cell, "HLGoals"));
    row.HLPet = Table::string2Bool(Cells::Str(cell, "HLPet"));
    row.ArrowAtGoals = Table::string2Bool(Cells::Str(cell, "ArrowAtGoals"));
    row.TipDrop = Table::string2Bool(Cells::Str(cell, "TipDrop"));
    row.HLBooster = Cells::Int(cell, "HLBooster");
    row.ArrowAtBooster = Cells::Int(cell, "ArrowAtBooster");
}

void TableUITutorial::ReadColumns(TableUITutorial& row, const Json& cell) {
    row.Id = Cells::Str(cell, "Id");
    row.Msg = Cells::Str(cell, "Msg");
    row.Text = Cells::Str(cell, "Text");
    row.TextYOffset = Cells::Int(cell, "TextYOffset");
    row.HasContiueBtn = Table::string2Bool(Cells::Str(cell, "HasContiueBtn"));
}

void TableTutorialReward::ReadColumns(TableTutorialReward& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    // A reward that is not an integer pair such as "101:2" can throw TableError out of this
    // method, unlike the cell lists above.
    row.Rewards = Table::string2Dic_int_int(Cells::Str(cell, "Rewards"));
}

} // namespace Framework::Tables
