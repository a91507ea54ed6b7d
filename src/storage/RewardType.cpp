/*
 * Converts between goods codes and names by scanning kRewardTypeNames, with parsing also taking
 * plain decimal numbers.
 */
#include "src/storage/RewardType.h"

#include <charconv>

std::optional<std::string_view> RewardTypeToName(int32_t code) {
    for (const auto& entry : kRewardTypeNames)
        if (static_cast<int32_t>(entry.type) == code) return entry.name;
    return std::nullopt;
}

std::optional<int32_t> ParseRewardType(std::string_view text) {
    for (const auto& entry : kRewardTypeNames)
        if (text == entry.name) return static_cast<int32_t>(entry.type);
    std::string_view digits = text;
    // std::from_chars takes a leading minus but no plus, so "+101" is cut to "101" first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int32_t code = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    // The end check turns away "101x", and a number outside int32_t fails through ec.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return code;
}
