/*
 * Compares dotted versions and raises their third part, both by splitting the text at its dots and
 * parsing parts as integers. Malformed text gives an empty result or comes back unchanged; nothing
 * is thrown for it.
 */
#include "src/assets/VersionText.h"

#include <charconv>
#include <vector>

#include "src/assets/AssetLog.h"

namespace Framework::Asset {
namespace {

// Empty parts are kept: "1..3" gives "1", "" and "3". The views point into the caller's text,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

std::optional<long long> ParseInt(std::string_view part) {
    long long value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be used up, so "3a" fails, as does a number too large for long long.
    if (ec != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
    return value;
}

std::optional<std::vector<long long>> FirstThree(std::string_view text) {
    std::vector<std::string_view> parts = Split(text);
    if (parts.size() < 3) return std::nullopt;
    std::vector<long long> numbers;
    for (size_t i = 0; i < 3; ++i) {
        auto n = ParseInt(parts[i]);
        if (!n) return std::nullopt;
        numbers.push_back(*n);
    }
    return numbers;
}

} // namespace

std::optional<int> VersionText::Compare(std::string_view a, std::string_view b) {
    auto left = FirstThree(a);
    auto right = FirstThree(b);
    if (!left || !right) return std::nullopt;
    for (size_t i = 0; i < 3; ++i) {
        // The first difference decides: "1.2.0" against "1.1.9" returns 1 without looking at the
        // third part.
        if ((*left)[i] > (*right)[i]) return 1;
        if ((*left)[i] < (*right)[i]) return -1;
    }
    return 0;
}

std::string VersionText::SubAssetVersionIncrease(const std::string& version) {
    std::vector<std::string_view> parts = Split(version);
    std::optional<long long> third = parts.size() >= 3 ? ParseInt(parts[2]) : std::nullopt;
    if (!third) {
        AssetLog::LogError("Asset version formate error ");
        return version;
    }
    return std::string(parts[0]) + "." + std::string(parts[1]) + "." + std::to_string(*third + 1);
}

} // namespace Framework::Asset
