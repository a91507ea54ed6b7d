/*
 * Turns the JSON of the sound tables into typed fields, with one call per row for the id tables
 * and one call per load for the named clips.
 */
#include "src/tables/SoundTables.h"

namespace Framework::Tables {

void TableSounds::ReadColumns(TableSounds& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.Sound_Res = Cells::Str(cell, "Sound_Res");
    row.Sound_Name = Cells::Str(cell, "Sound_Name");
    row.Sound_Type = Cells::Str(cell, "Sound_Type");
    row.beizhu = Cells::Str(cell, "beizhu");
}

void TableEffectAndSound::ReadColumns(TableEffectAndSound& row, const Json& cell) {
    row.Id = Cells::Int(cell, "Id");
    row.name = Cells::Str(cell, "name");
    row.effectName = Cells::Str(cell, "effectName");
    row.Sound_ID = Cells::Int(cell, "Sound_ID");
    row.soundName = Cells::Str(cell, "soundName");
    row.description = Cells::Str(cell, "description");
    row.beizhu = Cells::Str(cell, "beizhu");
}

void TableSound::ReadValues(const Json& root) {
    // Expands to assignments such as _sfx_score = Cells::Str(root, "sfx_score"), so the parameter
    // must keep the name root that LV_READ_TEXT uses.
    LV_SOUND_VALUES(LV_READ_TEXT)
}

void TableSoundDialog::ReadValues(const Json& root) {
    LV_SOUND_DIALOG_VALUES(LV_READ_TEXT)
}

} // namespace Framework::Tables
