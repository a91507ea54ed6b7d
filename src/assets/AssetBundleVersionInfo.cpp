/*
 * Turns the text of a version file into groups of bundles and answers lookups on them. FromText
 * parses the JSON, fills the object and filters its names before handing it over; the lookups then
 * read assetBundleGroups, several of them through GetGroup. GuessBundleByAssetName goes the other
 * way, from an asset path to a bundle entry. A lookup that finds nothing gives an empty result.
 */
#include "src/assets/AssetBundleVersionInfo.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Serializer.h"
#include "src/app/CommonUtil.h"

namespace Framework::Asset {
namespace {

bool Matches(const std::string& bundleName, const std::string& path) {
    const size_t n = bundleName.size();
    const size_t m = path.size();
    // The length test comes first so that path[n] lies within the string. With "ui/panel" (n = 8),
    // "ui/panel/start" has 14 characters and a "/" at index 8, so it matches; "ui/panel/" has 9
    // and fails both this test and the equality below.
    if (m > n + 1 && path[n] == '/' && path.find(bundleName) != std::string::npos) return true;
    return m == n && path == bundleName;
}

void RefuseUnsafeNames(AssetBundleVersionInfo& info, const std::string& source) {
    auto refuse = [&](const std::string& name) {
        Engine::Log::Error("Refused the bundle name __" + name + "__ in the version file " + source +
                           ": it would leave the bundle folder");
    };
    // Each group's dictionary is rebuilt from the entries that pass, so nothing is removed from it
    // while it is being walked.
    for (auto& [groupName, group] : info.assetBundleGroups) {
        OrderedDictionary<AssetBundleInfo> kept;
        for (auto& [key, entry] : group.AssetBundles) {
            if (!Engine::Paths::IsSafeRelativePath(key) ||
                !Engine::Paths::IsSafeRelativePath(entry.AssetBundleName)) {
                // The key is reported if it fails; otherwise the entry's own name is, so key "a"
                // with the name "../b" logs "../b".
                refuse(Engine::Paths::IsSafeRelativePath(key) ? entry.AssetBundleName : key);
                continue;
            }
            std::vector<std::string> dependencies;
            for (const std::string& dependency : entry.DependenciesBundleNames) {
                if (Engine::Paths::IsSafeRelativePath(dependency))
                    dependencies.push_back(dependency);
                else
                    refuse(dependency);
            }
            entry.DependenciesBundleNames = std::move(dependencies);
            kept.Add(key, entry);
        }
        group.AssetBundles = std::move(kept);
    }
}

} // namespace

std::optional<AssetBundleVersionInfo> AssetBundleVersionInfo::FromText(std::string_view text,
                                                                       const std::string& source) {
    Engine::JsonParseResult parsed = Engine::ParseJson(text);
    if (!parsed || !parsed.Value.is_object()) {
        Engine::Log::Error("The version file " + source + " is not a JSON object: " +
                           (parsed ? std::string("found ") + parsed.Value.type_name() : parsed.Error));
        return std::nullopt;
    }
    AssetBundleVersionInfo info;
    // A member of the wrong kind is logged but does not stop the load: the object is still
    // filtered and returned. Nullopt is kept for text that is not a JSON object.
    Engine::SerialResult result =
        Engine::Serializer::FromJson(parsed.Value, info, Engine::NameMode::CamelCase);
    if (!result)
        Engine::Log::Error("The version file " + source +
                           " has members of the wrong kind: " + result.Describe());
    RefuseUnsafeNames(info, source);
    return info;
}

bool AssetBundleVersionInfo::ContainGroup(const std::string& groupName) const {
    return GetGroup(groupName) != nullptr;
}

const AssetBundleGroupInfo* AssetBundleVersionInfo::GetGroup(const std::string& groupName) const {
    return assetBundleGroups.Find(groupName);
}

AssetBundleGroupInfo* AssetBundleVersionInfo::GetGroup(const std::string& groupName) {
    return assetBundleGroups.Find(groupName);
}

// For "act_12_b" the underscores are at 3 and 6, so the piece has 6 - 3 - 1 = 2 characters and
// gives 12. Without a second underscore the piece runs to the end of the name.
int AssetBundleVersionInfo::getNameIndex(const std::string& name) {
    const size_t first = name.find('_');
    if (first == std::string::npos) return 100;
    const size_t second = name.find('_', first + 1);
    std::string_view piece(name.data() + first + 1,
                           (second == std::string::npos ? name.size() : second) - first - 1);
    int value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The number must fill the whole piece: "12x" stops at the x, an empty piece holds no number
    // and a value too big for int is an error, so each gives 0.
    if (ec != std::errc() || end != piece.data() + piece.size()) return 0;
    return value;
}

std::vector<std::string> AssetBundleVersionInfo::GetNotBaseGroupNames() const {
    std::vector<std::string> names;
    for (const auto& [name, group] : assetBundleGroups)
        if (!group.BaseGroup) names.push_back(name);
    // Stable, so names with equal numbers keep their file order. "ui", "act_20" and "act_x" count
    // as 100, 20 and 0 and come out as "act_x", "act_20", "ui".
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return getNameIndex(a) < getNameIndex(b);
    });
    return names;
}

void AssetBundleVersionInfo::Add(const std::string& key, AssetBundleGroupInfo group) {
    if (!assetBundleGroups.Add(key, std::move(group))) Engine::Log::Error("资源组重名:" + key);
}

std::vector<std::string> AssetBundleVersionInfo::GetAllBundles() const {
    std::vector<std::string> names;
    for (const auto& [groupName, group] : assetBundleGroups)
        for (const auto& [bundleName, entry] : group.AssetBundles)
            names.push_back(bundleName);
    return names;
}

std::vector<std::string> AssetBundleVersionInfo::GetAssetBundlesByGroupName(const std::string& key) const {
    const AssetBundleGroupInfo* group = GetGroup(key);
    return group ? group->GetAllBundleNames() : std::vector<std::string>{};
}

// The name passed in is the key inside the group, while the result is the entry's AssetBundleName.
// A miss is silent here, unlike in GetAssetBundleHash.
std::string AssetBundleVersionInfo::GetAssetBundleByKeyAndName(const std::string& key,
                                                               const std::string& name) const {
    const AssetBundleGroupInfo* group = GetGroup(key);
    if (!group || name.empty()) return "";
    const AssetBundleInfo* entry = group->AssetBundles.Find(name);
    return entry ? entry->AssetBundleName : "";
}

std::string AssetBundleVersionInfo::GetAssetBundleHash(const std::string& key,
                                                       const std::string& name) const {
    const AssetBundleGroupInfo* group = GetGroup(key);
    if (!group || name.empty()) {
        Engine::Log::Error("GetAssetBundleHash error:" + key + "->" + name);
        return "";
    }
    const AssetBundleInfo* entry = group->AssetBundles.Find(name);
    if (!entry) {
        Engine::Log::Error("GetAssetBundleHash error2:" + key + "->" + name);
        return "";
    }
    return entry->HashString;
}

// The scan stops at the first match, not the longest: with "ui" listed before "ui/panel", the path
// "ui/panel/start" gives the entry of "ui".
AssetBundleInfo AssetBundleVersionInfo::GuessBundleByAssetName(const std::string& assetName) const {
    if (assetName.empty()) return AssetBundleInfo::Empty;
    for (const auto& [groupName, group] : assetBundleGroups)
        for (const auto& [bundleName, entry] : group.AssetBundles)
            if (Matches(bundleName, assetName)) return entry;
    return AssetBundleInfo::Empty;
}

AssetBundleVersionInfo& AssetBundleVersionInfo::SubAssetVersionIncrease() {
    try {
        // Version is assigned after the call has returned, so a throw leaves it unchanged and the
        // error line can still show it.
        Version = CommonUtil::SubAssetVersionIncrease(Version);
    } catch (const std::invalid_argument& error) {
        Engine::Log::Error("Asset version formate error " + Version + ": " + error.what());
    }
    return *this;
}

std::string AssetBundleVersionInfo::ToString() const {
    return Engine::Serializer::ToString(*this, Engine::NameMode::CamelCase);
}

} // namespace Framework::Asset
