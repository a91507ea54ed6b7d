#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Goods codes. Their names double as goods names everywhere (tables, rewards, buff names). The
// ranges 101-109, 201-209 and 261-269 classify pre-level boosters, in-level boosters and buffs.
enum class RewardType : int32_t {
    Coin = 1,
    Life = 2,
    Star = 3,
    Rocket = 101,
    Bomb = 102,
    Magnet = 103,
    Hammer = 201,
    Glove = 202,
    BiggerRocket = 203,
    Clover = 205,
    BuffReward = 261,
    BuffLife = 262,
    BuffRocket = 263,
    BuffBomb = 264,
    BuffMagnet = 265,
    AddFive = 301,
};

struct RewardTypeName {
    const char* name;
    RewardType type;
};

// Every name of RewardType in declaration order.
inline constexpr std::array<RewardTypeName, 16> kRewardTypeNames{{
    {"Coin", RewardType::Coin},
    {"Life", RewardType::Life},
    {"Star", RewardType::Star},
    {"Rocket", RewardType::Rocket},
    {"Bomb", RewardType::Bomb},
    {"Magnet", RewardType::Magnet},
    {"Hammer", RewardType::Hammer},
    {"Glove", RewardType::Glove},
    {"BiggerRocket", RewardType::BiggerRocket},
    {"Clover", RewardType::Clover},
    {"BuffReward", RewardType::BuffReward},
    {"BuffLife", RewardType::BuffLife},
    {"BuffRocket", RewardType::BuffRocket},
    {"BuffBomb", RewardType::BuffBomb},
    {"BuffMagnet", RewardType::BuffMagnet},
    {"AddFive", RewardType::AddFive},
}};

// The name of a code, or nothing for a code without a name.
std::optional<std::string_view> RewardTypeToName(int32_t code);
// A name with its exact spelling, or a decimal number (any value, named or not); nothing otherwise.
std::optional<int32_t> ParseRewardType(std::string_view text);
