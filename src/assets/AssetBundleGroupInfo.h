#pragma once
#include <string>
#include <vector>

#include "src/assets/AssetBundleInfo.h"
#include "src/assets/OrderedDictionary.h"

namespace Framework::Asset {

// A named group of bundles in the version file, bundles in file order. Base groups are brought up to
// date as a whole by the asset update.
class AssetBundleGroupInfo {
public:
    bool BaseGroup = false;
    std::string GroupName;
    OrderedDictionary<AssetBundleInfo> AssetBundles;

    AssetBundleGroupInfo() = default;
    AssetBundleGroupInfo(std::string groupName, bool baseGroup)
        : BaseGroup(baseGroup), GroupName(std::move(groupName)) {}

    // The key exists and its entry is not the empty entry.
    bool Contain(const std::string& abName) const;
    // The entry, or the empty entry.
    AssetBundleInfo Get(const std::string& abiName) const;
    // A repeated key is logged and ignored; the first entry stays.
    void Add(const std::string& key, const AssetBundleInfo& entry);
    std::vector<std::string> GetAllBundleNames() const { return AssetBundles.Keys(); }
    // Replaces the bundle table with a copy of another.
    void Refresh(const OrderedDictionary<AssetBundleInfo>& remoteDict);
    // Stores name, dependencies and hash of the entry under key; release mode None, size 0, no base mark.
    void Refresh(const std::string& key, const AssetBundleInfo& entry);

    LV_SERIALIZABLE_FRIEND(AssetBundleGroupInfo, BaseGroup, GroupName, AssetBundles)
};

} // namespace Framework::Asset
