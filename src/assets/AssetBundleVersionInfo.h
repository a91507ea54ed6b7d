#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/assets/AssetBundleGroupInfo.h"
#include "src/assets/PreloadConditionItem.h"

namespace Framework::Asset {

// The asset version file "Version.txt": the asset version, the bundle groups in file order and the
// preload conditions, with the lookups the asset layer makes on it, among them the rule that maps an
// asset path to the bundle holding it.
class AssetBundleVersionInfo {
public:
    std::string Version;
    OrderedDictionary<AssetBundleGroupInfo> assetBundleGroups;
    std::optional<std::vector<PreloadConditionItem>> preloadConditions;

    // Reads a version file's text; empty (with the reason logged) when it is not a JSON object. A bundle
    // whose name would leave the bundle folder (absolute, "..", a backslash, empty) is refused with an
    // error line and left out, and so is such a name in a dependency list: the text may come from a
    // server.
    static std::optional<AssetBundleVersionInfo> FromText(std::string_view text,
                                                          const std::string& source = "");

    bool ContainGroup(const std::string& groupName) const;
    const AssetBundleGroupInfo* GetGroup(const std::string& groupName) const;
    AssetBundleGroupInfo* GetGroup(const std::string& groupName);
    std::vector<std::string> GetGroupNames() const { return assetBundleGroups.Keys(); }
    // Names of the groups that are not base groups, ordered by getNameIndex (smallest first).
    std::vector<std::string> GetNotBaseGroupNames() const;
    // The number after the first "_": 100 without one, 0 when it is not a number.
    static int getNameIndex(const std::string& name);
    // A repeated group name is logged and ignored.
    void Add(const std::string& key, AssetBundleGroupInfo group);
    std::vector<std::string> GetAllBundles() const;
    std::vector<std::string> GetAssetBundlesByGroupName(const std::string& key) const;
    std::string GetAssetBundleByKeyAndName(const std::string& key, const std::string& name) const;
    std::string GetAssetBundleHash(const std::string& key, const std::string& name) const;
    // The bundle for an asset path that the caller has lower-cased and normalised to "/": the first
    // bundle, in file order, whose name equals the path or occurs in it with "/" right after the
    // name's length. Empty entry when none does.
    AssetBundleInfo GuessBundleByAssetName(const std::string& assetName) const;
    // Raises the third number of Version. The version comes from a file or a server: one that cannot
    // be raised is reported as an error line and left as it is.
    AssetBundleVersionInfo& SubAssetVersionIncrease();
    // The document as JSON with camel-case member names.
    std::string ToString() const;

    LV_SERIALIZABLE_FRIEND(AssetBundleVersionInfo, Version, assetBundleGroups, preloadConditions)
};

} // namespace Framework::Asset
