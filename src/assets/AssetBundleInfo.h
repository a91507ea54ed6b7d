#pragma once
#include <string>
#include <vector>

#include "engine/io/Serializable.h"
#include "src/assets/ReleaseMode.h"

namespace Framework::Asset {

// One bundle's entry in the version file: its name (its path below the bundle folder, lower case),
// the bundles it needs open, the MD5 of its file, its size in kilobytes and its release mode. A value:
// copied wherever it is handed over.
struct AssetBundleInfo {
    ReleaseMode releaseMode = ReleaseMode::None;
    std::string AssetBundleName;
    std::vector<std::string> DependenciesBundleNames;
    std::string HashString;
    int Size = 0;
    bool BaseBundle = false;

    AssetBundleInfo() = default;
    AssetBundleInfo(ReleaseMode _releaseMode, std::string _AssetBundleName,
                    std::vector<std::string> _DependenciesBundleNames = {}, std::string _HashString = {},
                    bool _BaseBundle = true, int size = 0)
        : releaseMode(_releaseMode), AssetBundleName(std::move(_AssetBundleName)),
          DependenciesBundleNames(std::move(_DependenciesBundleNames)), HashString(std::move(_HashString)),
          Size(size), BaseBundle(_BaseBundle) {}

    // The all-zero entry that lookups answer when nothing matches.
    static const AssetBundleInfo Empty;

    // Same release mode, name, hash and dependency list (in order); size and base mark are not compared.
    bool Equals(const AssetBundleInfo& other) const;
    bool isEmpty() const { return Equals(Empty); }
};

LV_SERIALIZABLE(AssetBundleInfo, releaseMode, AssetBundleName, DependenciesBundleNames, HashString, Size,
                BaseBundle)

} // namespace Framework::Asset
