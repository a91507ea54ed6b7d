#pragma once
#include <string>
#include <vector>

#include "src/assets/BundleInfo.h"

enum class GetBundleMethod : int { All = 0, OnlyBase = 1 };

// A configured bundle group: its entries in order, each possibly cut into pieces.
class BundleGroup {
public:
    bool BaseGroup = false;
    std::string GroupName;
    std::vector<MultiBundleInfo> bundleInfos;

    // A piece whose normalised path equals abPath ignoring case, or an entry whose path does.
    const BundleInfo* GetBundleInfo(const std::string& abPath) const;
    bool IsBaseBundle(const std::string& path) const;
    Framework::Asset::ReleaseMode GetReleaseMode(const std::string& path) const;
    // For each entry: its pieces (when cut), then its own path; with OnlyBase only base-marked ones.
    std::vector<std::string> GetBundlePaths(GetBundleMethod method = GetBundleMethod::All) const;

    LV_SERIALIZABLE_FRIEND(BundleGroup, BaseGroup, GroupName, bundleInfos)
};
