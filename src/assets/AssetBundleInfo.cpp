/*
 * Holds the shared empty entry and the comparison that isEmpty uses to recognise it, by value and
 * not by address.
 */
#include "src/assets/AssetBundleInfo.h"

namespace Framework::Asset {

const AssetBundleInfo AssetBundleInfo::Empty{};

bool AssetBundleInfo::Equals(const AssetBundleInfo& other) const {
    return releaseMode == other.releaseMode && AssetBundleName == other.AssetBundleName &&
           HashString == other.HashString && DependenciesBundleNames == other.DependenciesBundleNames;
}

} // namespace Framework::Asset
