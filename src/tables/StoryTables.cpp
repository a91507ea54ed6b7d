/*
 * Copies each JSON row of the story tables into a typed row object, using the column names as
 * literal JSON keys. The inherited Load calls these functions on fresh rows and adds them to the
 * table only after the whole text has been read. An exception thrown here therefore leaves the
 * table unchanged.
 */
#include "src/tables/StoryTables.h"

#include "src/tables/Table.h"

namespace Framework::Tables {

void TableChapter::ReadColumns(TableChapter& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Name = Cells::Str(cell, "Name");
    row.Date = Cells::Str(cell, "Date");
    row.Diary = Cells::Str(cell, "Diary");
}

void TableTask::ReadColumns(TableTask& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Chapter = Cells::Int(cell, "Chapter");
    row.Group = Cells::Int(cell, "Group");
    row.Part = Cells::Int(cell, "Part");
    row.Step = Cells::Int(cell, "Step");
    row.Cost = Cells::Int(cell, "Cost");
    row.Npc = Cells::Str(cell, "Npc");
    row.Icon = Cells::Str(cell, "Icon");
    row.Title = Cells::Str(cell, "Title");
    row.PreDialogGroupId = Cells::Str(cell, "PreDialogGroupId");
    row.Event = Cells::Str(cell, "Event");
    row.PostDialogGroupId = Cells::Str(cell, "PostDialogGroupId");
    // The map is parsed once, while loading, so readers get it ready-made. The parsers are static
    // members of Table, which is why Table.h is included here.
    row.Reward = Table::string2Dic_int_int(Cells::Str(cell, "Reward"));
    row.Collection = Cells::Int(cell, "Collection");
    row.UnlockDiary = Cells::Int(cell, "UnlockDiary");
    row.UnlockArchive = Table::string2Dic_string_int(Cells::Str(cell, "UnlockArchive"));
}

void TableGrandTask::ReadColumns(TableGrandTask& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Step = Cells::Int(cell, "Step");
    row.TargetType = Cells::Str(cell, "TargetType");
    row.TargetCount = Cells::Int(cell, "TargetCount");
    row.RewardType = Cells::Str(cell, "RewardType");
    row.RewardAmount = Cells::Int(cell, "RewardAmount");
}

void TableArchives::ReadColumns(TableArchives& row, const Json& cell) {
    // Must be present: Load throws on a string-keyed row without an Id, whereas a missing int Id
    // reads 0.
    row.Id = Cells::Str(cell, "Id");
    row.RoleId = Cells::Str(cell, "RoleId");
    row.Index = Cells::Int(cell, "Index");
    row.Title = Cells::Str(cell, "Title");
    row.Important = Cells::Int(cell, "Important");
    row.KeyCount = Cells::Int(cell, "KeyCount");
    row.Image = Cells::Str(cell, "Image");
    row.Content = Cells::Str(cell, "Content");
}

void TableDiary::ReadColumns(TableDiary& row, const Json& cell) {
    // The numbering 1, 2, 3 is not verified on load; with page 2 absent, Get(2) returns null.
    row.Id = Cells::Int(cell, "Id");
    row.Date = Cells::Str(cell, "Date");
    row.Content = Cells::Str(cell, "Content");
}

void TableCollection::ReadColumns(TableCollection& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Type = Cells::Str(cell, "Type");
    row.Image = Cells::Str(cell, "Image");
    row.Name = Cells::Str(cell, "Name");
    row.Content = Cells::Str(cell, "Content");
}

void TableFurniture::ReadColumns(TableFurniture& row, const Json& cell) {
    // A text key, so lookups go through the string forms of Get, where a null key is logged and
    // yields null.
    row.Id = Cells::Str(cell, "Id");
    row.Name = Cells::Str(cell, "Name");
    row.Skin = Cells::Str(cell, "Skin");
}

} // namespace Framework::Tables
