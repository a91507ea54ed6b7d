/*
 * Splits rewards by the kind of their name and passes them to UserLogic and its User. A single
 * reward is applied at once; a chest is first turned into its content list, and that list goes
 * through AddRewards, the path for several rewards. Chest content is parsed from one text of the
 * chest table, where an entry that cannot be read is logged and skipped.
 */
#include "src/storage/RewardLogic.h"

#include <charconv>

#include "engine/core/Log.h"
#include "src/storage/RewardItemConst.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"

namespace {

std::string_view Trim(std::string_view text) {
    const char* space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    // For " a:1 " first is 1 and the last kept position is 3, so the length is 3 - 1 + 1 = 3.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace

void RewardLogic::AddReward(std::string_view name, int amount) {
    UserLogic& logic = *UserLogic::Inst();
    // The order of the tests matters: "BuffLife" also contains "Life", so the buff test has to
    // come before the life test.
    if (RewardItemConst::IsChestType(name)) {
        AddRewards(GetChestContent(name));
    } else if (RewardItemConst::IsBuffType(name)) {
        logic.User.AddBuff(name, TimeSpan::Make(0, 0, amount, 0));
    } else if (RewardItemConst::IsCoin(name)) {
        logic.AddCoin(amount, false);
    } else if (RewardItemConst::IsLife(name)) {
        logic.AddLife(amount, false);
    } else {
        const int32_t id = RewardItemConst::GetPropId(name);
        // An unknown name gives -1 and is dropped here without a log line.
        if (id > 0) logic.AddGoods(id, amount);
    }
}

void RewardLogic::AddRewards(const Rewards& rewards) {
    UserLogic& logic = *UserLogic::Inst();
    Rewards props;
    Rewards buffs;
    for (const auto& [name, amount] : rewards) {
        if (RewardItemConst::IsChestType(name)) {
            // Not opened, so a chest that lists itself cannot lead to endless recursion.
            Engine::Log::Error("reward chest not allowed!");
        } else if (RewardItemConst::IsBuffType(name)) {
            buffs.Set(name, amount);
        } else if (RewardItemConst::IsCoin(name)) {
            logic.AddCoin(amount, false);
        } else if (RewardItemConst::IsLife(name)) {
            logic.AddLife(amount, false);
        } else {
            props.Set(name, amount);
        }
    }
    logic.User.UpdateGoods(props);
    logic.AddBuffs(buffs);
}

Framework::Tables::TableChest* RewardLogic::GetChestMeta(std::string_view key) {
    for (auto* row : Table::Chest.GetAll())
        if (row->Key && *row->Key == key) return row;
    return nullptr;
}

RewardLogic::Rewards RewardLogic::GetChestContent(std::string_view key) {
    Rewards content;
    auto* chest = GetChestMeta(key);
    if (!chest) {
        Engine::Log::Error("chest key: " + std::string(key) + " not config");
        return content;
    }
    std::string_view rest = chest->Content ? std::string_view(*chest->Content) : std::string_view();
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view entry = Trim(rest.substr(0, comma));
        // Without a comma, substr(0, npos) above took the whole remainder, so rest becomes empty
        // and the loop ends.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (entry.empty()) continue;
        const auto colon = entry.find(':');
        const std::string_view name = Trim(entry.substr(0, colon));
        const std::string_view amountText =
            colon == std::string_view::npos ? std::string_view() : Trim(entry.substr(colon + 1));
        int amount = 0;
        // std::from_chars stops at the first character that is no digit, so "Coin:10x" yields 10
        // with end before the x, and the end check below rejects it.
        auto [end, ec] = std::from_chars(amountText.data(), amountText.data() + amountText.size(), amount);
        // One mistyped entry must not take the rest of the chest with it.
        if (name.empty() || amountText.empty() || ec != std::errc() ||
            end != amountText.data() + amountText.size()) {
            Engine::Log::Error("chest " + std::string(key) + ": entry \"" + std::string(entry) +
                               "\" is not Name:amount");
            continue;
        }
        content.Set(std::string(name), amount);
    }
    return content;
}
