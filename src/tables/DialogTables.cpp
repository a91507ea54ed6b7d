/*
 * Copies the cells of one JSON row into the typed fields of a dialog line or a story character,
 * and looks up a character's figure by expression name. ReadColumns relies on Cells for bad input:
 * a missing or null text cell becomes no text and an unusable number becomes 0, so a row is always
 * filled completely. GetAnim then reads the fields stored that way.
 */
#include "src/tables/DialogTables.h"

namespace Framework::Tables {

void TableDialog::ReadColumns(TableDialog& row, const Json& cell) {
    row.Id = Cells::Str(cell, "Id");
    row.Group = Cells::Str(cell, "Group");
    row.Index = Cells::Int(cell, "Index");
    row.RoleId = Cells::Str(cell, "RoleId");
    row.Bg = Cells::Str(cell, "Bg");
    row.BgMusic = Cells::Str(cell, "BgMusic");
    row.Position = Cells::Str(cell, "Position");
    row.Content = Cells::Str(cell, "Content");
}

// The match is exact and case-sensitive. No text comes back both for an unknown expression and for
// a known one whose cell was empty, so a caller cannot tell the two apart.
Text TableRole::GetAnim(std::string_view expression) const {
    // The entries point at this row's own members, so the array is built on each call; making it
    // static would pin every later lookup to the first row asked.
    const std::pair<std::string_view, const Text*> columns[] = {
        {"Motionless", &Anim_Motionless}, {"Speaking", &Anim_Speaking}, {"Silent", &Anim_Silent},
        {"Happy", &Anim_Happy},           {"Sigh", &Anim_Sigh},         {"Anger", &Anim_Anger},
        {"Apologize", &Anim_Apologize},   {"Cry1", &Anim_Cry1},         {"Show1", &Anim_Show1},
        {"Show2", &Anim_Show2},           {"Shadow", &Anim_Shadow},
    };
    for (const auto& [name, column] : columns) {
        if (name == expression) return *column;
    }
    return std::nullopt;
}

void TableRole::ReadColumns(TableRole& row, const Json& cell) {
    row.Id = Cells::Str(cell, "Id");
    row.Name = Cells::Str(cell, "Name");
    row.Sex = Cells::Int(cell, "Sex");
    row.Job = Cells::Str(cell, "Job");
    row.Sound = Cells::Str(cell, "Sound");
    row.Intro = Cells::Str(cell, "Intro");
    row.Figure = Cells::Str(cell, "Figure");
    row.Anim_Motionless = Cells::Str(cell, "Anim_Motionless");
    row.Anim_Speaking = Cells::Str(cell, "Anim_Speaking");
    row.Anim_Silent = Cells::Str(cell, "Anim_Silent");
    row.Anim_Happy = Cells::Str(cell, "Anim_Happy");
    row.Anim_Sigh = Cells::Str(cell, "Anim_Sigh");
    row.Anim_Anger = Cells::Str(cell, "Anim_Anger");
    row.Anim_Apologize = Cells::Str(cell, "Anim_Apologize");
    row.Anim_Cry1 = Cells::Str(cell, "Anim_Cry1");
    row.Anim_Show1 = Cells::Str(cell, "Anim_Show1");
    row.Anim_Show2 = Cells::Str(cell, "Anim_Show2");
    row.Anim_Shadow = Cells::Str(cell, "Anim_Shadow");
}

} // namespace Framework::Tables
