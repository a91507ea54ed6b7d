#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "src/storage/RewardType.h"

// Name and code lookups and tests over the goods codes.
class RewardItemConst {
public:
    static constexpr const char* BuffRewardName = "BuffReward";

    // Lower-cased name to code ("coin" to 1) and code to name, filled once from RewardType.
    static const std::map<std::string, int32_t>& RewardNameIdDict();
    static const std::map<int32_t, std::string>& RewardIdNameDict();

    // The code of a name in any letter case; -1 for a missing or unknown name.
    static int32_t GetPropId(const std::optional<std::string>& propName);
    static int32_t GetPropId(std::string_view propName);
    static int32_t GetPropId(const std::string& propName) { return GetPropId(std::string_view(propName)); }
    static int32_t GetPropId(const char* propName) {
        return propName ? GetPropId(std::string_view(propName)) : -1;
    }
    // The code's name, or the empty text for an unknown code.
    static std::string GoodsIdToGoodsName(int32_t goodsId);
    // "Buff" and the code's name, or the empty text for an unknown code.
    static std::string GoodsIdToBuffName(int32_t goodsId);

    static bool IsCoin(int32_t propId) { return propId == 1; }
    static bool IsLife(int32_t propId) { return propId == 2; }
    static bool IsStar(int32_t propId) { return propId == 3; }
    static bool IsPreProp(int32_t propId) { return propId > 100 && propId < 110; }
    static bool IsInnerProp(int32_t propId) { return propId > 200 && propId < 210; }
    static bool IsNormalProp(int32_t propId) { return IsPreProp(propId) || IsInnerProp(propId); }
    static bool IsBuff(int32_t propId) { return propId > 260 && propId < 270; }

    static bool IsCoin(std::string_view name) { return name == "Coin"; }
    // Any name containing "Life", buffs included: test IsBuffType first where buffs must be told apart.
    static bool IsLife(std::string_view name) { return name.find("Life") != std::string_view::npos; }
    static bool IsBuffType(std::string_view type) { return type.starts_with("Buff"); }
    static bool IsChestType(std::string_view type) { return type.starts_with("Chest"); }
    static bool IsBuffReward(std::string_view name) { return name == BuffRewardName; }
    static bool IsGameLevelProp(std::string_view rewardType) { return IsNormalProp(GetPropId(rewardType)); }

    // Buffs in minutes ("30分钟"), coins as the bare number, everything else as "X2".
    static std::string GetRewardAmountString(std::string_view type, int amount);
};
