/*
 * Looks up and changes the bundle table of one group. Add keeps what is already there, while both
 * forms of Refresh overwrite it.
 */
#include "src/assets/AssetBundleGroupInfo.h"

#include "engine/core/Log.h"

namespace Framework::Asset {

bool AssetBundleGroupInfo::Contain(const std::string& abName) const {
    const AssetBundleInfo* entry = AssetBundles.Find(abName);
    // An entry that differs from the empty one only in size or base mark counts as absent, because
    // isEmpty does not compare those.
    return entry && !entry->isEmpty();
}

AssetBundleInfo AssetBundleGroupInfo::Get(const std::string& abiName) const {
    const AssetBundleInfo* entry = AssetBundles.Find(abiName);
    return entry ? *entry : AssetBundleInfo::Empty;
}

void AssetBundleGroupInfo::Add(const std::string& key, const AssetBundleInfo& entry) {
    if (!AssetBundles.Add(key, entry)) Engine::Log::Error("AssetBundle重名:" + key);
}

void AssetBundleGroupInfo::Refresh(const OrderedDictionary<AssetBundleInfo>& remoteDict) {
    AssetBundles = remoteDict;
}

void AssetBundleGroupInfo::Refresh(const std::string& key, const AssetBundleInfo& entry) {
    // The constructor's base mark defaults to true, so false has to be passed explicitly.
    AssetBundles.Set(key, AssetBundleInfo(ReleaseMode::None, entry.AssetBundleName,
                                          entry.DependenciesBundleNames, entry.HashString, false, 0));
}

} // namespace Framework::Asset
