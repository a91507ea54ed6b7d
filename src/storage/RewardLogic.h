#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "src/app/D_MonoSingleton.h"
#include "src/storage/PropsModel.h"
#include "src/tables/OrderedDic.h"
#include "src/tables/RewardTables.h"

// Turns reward names and amounts (tables, server replies) into the player's coins, lives, boosters
// and timed buffs, and opens chests into their contents. A name is, in this order: a chest
// ("Chest..."), a buff ("Buff...", amount in minutes), "Coin", a life (contains "Life"), else a prop.
class RewardLogic : public D_MonoSingleton<RewardLogic> {
public:
    using Rewards = Framework::Tables::OrderedDic<std::string, int>;

    void AddReward(std::string_view name, int amount);
    // Chests are refused here (a chest inside a chest); coins and lives go at once, the props in one
    // update and then the buffs.
    void AddRewards(const Rewards& rewards);
    // Prop records are not granted this way.
    void AddRewards(const std::vector<PropModel>&) {}

    // The first chest row whose Key is the key, or none.
    static Framework::Tables::TableChest* GetChestMeta(std::string_view key);
    // The chest's "Name:amount,Name:amount" content; empty (with an error line) for an unknown chest.
    static Rewards GetChestContent(std::string_view key);
};
