/*
 * Builds the two lookup tables between goods names and codes from kRewardTypeNames, and forms buff
 * names and amount texts. Name keys are lower-cased both when the table is built and when it is
 * searched, which is what makes lookups ignore letter case. The reverse table keeps the original
 * spelling, so a name read from it can be compared with exact names.
 */
#include "src/storage/RewardItemConst.h"

#include <cctype>

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

const std::map<std::string, int32_t>& RewardItemConst::RewardNameIdDict() {
    static const std::map<std::string, int32_t> dict = [] {
        std::map<std::string, int32_t> d;
        for (const auto& entry : kRewardTypeNames)
            d.emplace(Lower(entry.name), static_cast<int32_t>(entry.type));
        return d;
    }();
    return dict;
}

const std::map<int32_t, std::string>& RewardItemConst::RewardIdNameDict() {
    static const std::map<int32_t, std::string> dict = [] {
        std::map<int32_t, std::string> d;
        for (const auto& entry : kRewardTypeNames)
            d.emplace(static_cast<int32_t>(entry.type), entry.name);
        return d;
    }();
    return dict;
}

int32_t RewardItemConst::GetPropId(const std::optional<std::string>& propName) {
    return propName ? GetPropId(std::string_view(*propName)) : -1;
}

int32_t RewardItemConst::GetPropId(std::string_view propName) {
    const auto& dict = RewardNameIdDict();
    auto it = dict.find(Lower(propName));
    return it == dict.end() ? -1 : it->second;
}

std::string RewardItemConst::GoodsIdToGoodsName(int32_t goodsId) {
    const auto& dict = RewardIdNameDict();
    auto it = dict.find(goodsId);
    return it == dict.end() ? std::string() : it->second;
}

std::string RewardItemConst::GoodsIdToBuffName(int32_t goodsId) {
    const std::string name = GoodsIdToGoodsName(goodsId);
    // Code 101 gives "BuffRocket"; an unknown code stays empty rather than becoming a bare "Buff".
    return name.empty() ? name : "Buff" + name;
}

std::string RewardItemConst::GetRewardAmountString(std::string_view type, int amount) {
    if (IsBuffType(type)) return std::to_string(amount) + "分钟";
    if (type == "Coin") return std::to_string(amount);
    std::string text = "X"; // built in two steps: GCC 12 misreads "X" + std::string as overlapping
    text += std::to_string(amount);
    return text;
}
