/*
 * Declares the game constants table from a single macro list, which is applied once to declare the
 * members and once in ReadValues to read them, so the two cannot drift apart.
 */
#pragma once
#include "src/tables/SingleTable.h"

namespace Framework::Tables {

// X stands for the macro applied to each name. To add a constant, add one X(...) entry; every line
// but the last must end in a backslash, or the list is cut short.
#define LV_GAME_CONST_VALUES(X)                                                                              \
    X(GameStartTime)                                                                                         \
    X(levelMax) X(default_coin) X(default_life) X(life_time) X(reward_bind_fb) X(star_box_cost)              \
        X(mult_destroy_score) X(continuedWin_maxBouns) X(FreeWheelRecoverTime) X(FreeWheelCostCoin)          \
            X(AdWheelCountOneDay) X(DailyAdWheelCountOneDay) X(FirstSalePromotionProductId)                  \
                X(ShowDailyTargetLevel) X(PersonalStarRaceOpenLevel) X(continuedWin_unlockLevel)             \
                    X(dailyWheel_unlockLevel) X(ShowFirstSalePromotionLevel)                                 \
                        X(notPopContinueWinPanelAfterThisLevel) X(adPlayCountOneDay) X(adplay_unlockLevel)   \
                            X(popRateUsPanel) X(popRateUsLevel)

// The game's tunable constants; the server may replace them all at once through Init(string).
class TableGameConst : public SingleTable<TableGameConst> {
public:
    static constexpr const char* TableName = "GameConst";
    LV_GAME_CONST_VALUES(LV_TABLE_INT)

    void ReadValues(const Json& root);
};

} // namespace Framework::Tables
