/*
 * Turns a board event into readable text by using its number as an index into a name table.
 */
#include "src/app/EventManagerType.h"

#include <array>

std::string ToString(EventManagerType type) {
    // The order must follow the enum's numbers, since position is the only link between them. A
    // new event needs its name here and a larger array size; a size raised without a name would
    // leave a null pointer in the table, from which no string may be built.
    static constexpr std::array<const char*, 21> kNames = {"PopShowTargetViewClose",
                                                           "ClickSlot",
                                                           "ClickBomb",
                                                           "CombineBomb",
                                                           "ColorCollectionGoalArrive",
                                                           "PassOneSecond",
                                                           "LevelCreated",
                                                           "BubbleFishDie",
                                                           "MoveCountChange",
                                                           "ScoreChange",
                                                           "LevelComplete",
                                                           "LevelBonus",
                                                           "LevelBonusStep",
                                                           "PropCountChanged",
                                                           "BoosterOver",
                                                           "BoosterSelected",
                                                           "BoosterLaunch",
                                                           "BoosterCancle",
                                                           "BoosterFailed",
                                                           "BuyBoosterSuccess",
                                                           "LifeChanged"};
    const int v = static_cast<int>(type);
    // Both bounds are checked before indexing: 1 gives "ClickSlot", 20 gives "LifeChanged", while
    // 21 and -1 come back as "21" and "-1".
    return v >= 0 && v < static_cast<int>(kNames.size()) ? kNames[v] : std::to_string(v);
}
