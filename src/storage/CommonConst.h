#pragma once
#include <map>

#include "src/storage/RewardType.h"

// Account constants read around the levels.
class CommonConst {
public:
    static constexpr const char* DefaultDateTimeFormat = "yyyy-MM-dd HH:mm:ss";
    static constexpr int FrontBoosterLevel = 7;

    // The level at which each in-level booster unlocks.
    static const std::map<int, RewardType>& InnerPropUnlockLevelDict() {
        static const std::map<int, RewardType> dict{{7, RewardType::Hammer},
                                                    {13, RewardType::Glove},
                                                    {16, RewardType::BiggerRocket},
                                                    {18, RewardType::Clover}};
        return dict;
    }
};
