/*
 * Declares the sound tables in two shapes: rows looked up by int id, and single objects whose
 * clips are read by name. The row classes state only their columns; the inherited Load calls
 * ReadColumns on each new row before AddItem files it under its Id. The named tables are generated
 * from name lists, which the source file expands a second time to fill the same fields. Get and
 * the named getters load their table first if it is not loaded yet.
 */
#pragma once
#include "src/tables/RowTable.h"
#include "src/tables/SingleTable.h"

namespace Framework::Tables {

// Sound id to the resource path of its clip.
class TableSounds : public RowTable<TableSounds, int> {
public:
    static constexpr const char* TableName = "Sounds";

    // The key. A row without this column reads 0, and of two rows with equal ids the first stays
    // in the table while the second is logged and can be reached only through Next.
    int Id = 0;
    Text Sound_Res;
    Text Sound_Name;
    Text Sound_Type;
    Text beizhu;

    static void ReadColumns(TableSounds& row, const Json& cell);
};

// Effect id to the template of a visual effect and the sound id that goes with it.
class TableEffectAndSound : public RowTable<TableEffectAndSound, int> {
public:
    static constexpr const char* TableName = "EffectAndSound";

    int Id = 0;
    Text name;
    Text effectName;
    // Loading does not check this against TableSounds, so a lookup there returns null when no row
    // has this id. A missing column reads 0.
    int Sound_ID = 0;
    Text soundName;
    Text description;
    Text beizhu;

    static void ReadColumns(TableEffectAndSound& row, const Json& cell);
};

// Each name is both a C++ identifier and the JSON key, so spelling and case must match the asset
// exactly. One entry here yields the field, its accessors and its read.
#define LV_SOUND_VALUES(X)                                                                                   \
    X(sfx_common_btn)                                                                                        \
    X(sfx_common_panel_show) X(sfx_special_panel_show) X(sfx_common_panel_close) X(sfx_common_gift_show) X(  \
        sfx_common_gift_wait) X(sfx_common_gift_open) X(sfx_common_starfly) X(sfx_common_starbeused)         \
        X(sfx_common_taskover) X(sfx_common_taskappear) X(sfx_newtask_open) X(sfx_newtask_close) X(          \
            sfx_word_show) X(sfx_bubble) X(sfx_room_repair) X(sfx_newday) X(sfx_photo) X(sfx_turntable01)    \
            X(sfx_turntable02) X(sfx_common_getcoins) X(BGM_daily) X(sfx_logo) X(sfx_btn_normal) X(          \
                sfx_letter) X(sfx_longpress) X(sfx_transition) X(BGM_home) X(sfx_progressincrease)           \
                X(sfx_entergame) X(sfx_pageturn) X(BGM_play1) X(sfx_combo_good) X(sfx_combo_good_voice) X(   \
                    sfx_combo_great) X(sfx_combo_great_voice) X(sfx_combo_excellent)                         \
                    X(sfx_combo_excellent_voice) X(sfx_combo_amazing) X(sfx_combo_amazing_voice) X(          \
                        sfx_combo_outstanding) X(sfx_combo_outstanding_voice) X(sfx_combo_unbelivable)       \
                        X(sfx_combo_unbelivable_voice) X(sfx_score) X(sfx_click_letter_1) X(                 \
                            sfx_click_letter_2) X(sfx_click_letter_3) X(sfx_click_letter_4)                  \
                            X(sfx_click_letter_5) X(sfx_click_letter_6) X(sfx_click_letter_7) X(sfx_shuffle) \
                                X(sfx_coinword) X(sfx_match) X(sfx_wrong) X(sfx_repeat) X(sfx_bouns_win)     \
                                    X(sfx_bouns_repeat) X(sfx_addScore) X(sfx_lastword) X(sfx_subworld_open) \
                                        X(sfx_usehint) X(sfx_specific_hint_click) X(sfx_specific_hint)       \
                                            X(sfx_mult_hint) X(sfx_extra_collect) X(sfx_level_win)           \
                                                X(sfx_level_wait) X(sfx_level_getstar) X(sfx_win_effect)     \
                                                    X(sfx_win_stop) X(sfx_starfall1) X(BGM_play_daily)       \
                                                        X(sfx_dailyreward_flower) X(sfx_dailyreward_gift)    \
                                                            X(sfx_daily_star_unlock) X(sfx_dailyreward_open) \
                                                                X(sfx_complete_change) X(BGM_play2)          \
                                                                    X(BGM_play3) X(BGM_play4)                \
                                                                        X(sfx_common_star)

// Named sound clips (resource paths) that code plays by name.
class TableSound : public SingleTable<TableSound> {
public:
    static constexpr const char* TableName = "Sound";
    // Declares, for instance, _sfx_score with a getter and a setter both named sfx_score. The
    // setter does not load, so a value set before the first read is overwritten when that read
    // loads the table.
    LV_SOUND_VALUES(LV_TABLE_TEXT)

    void ReadValues(const Json& root);
};

// Two of these names also occur in LV_SOUND_VALUES. They do not clash, as each class has its own
// fields and reads its own asset.
#define LV_SOUND_DIALOG_VALUES(X) X(sfx_common_btn) X(sfx_common_panel_show) X(sfx_dialog_papa_happy)

// Named dialog sounds; the registry has no slot for it, so nothing loads it.
class TableSoundDialog : public SingleTable<TableSoundDialog> {
public:
    static constexpr const char* TableName = "SoundDialog";
    LV_SOUND_DIALOG_VALUES(LV_TABLE_TEXT)

    void ReadValues(const Json& root);
};

} // namespace Framework::Tables
