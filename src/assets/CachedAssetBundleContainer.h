#pragma once
#include <memory>
#include <string>

#include "src/assets/AssetBundleInfo.h"
#include "src/assets/CachedAssetBundle.h"
#include "src/assets/IdleClass.h"
#include "src/assets/OrderedDictionary.h"

namespace Framework::Asset {

// The open bundles by name. Opening a bundle opens the bundles it depends on (depth first, each once);
// a release pass closes the idle ones that no other open bundle depends on.
class CachedAssetBundleContainer : public IdleClass {
public:
    // Opens the bundle and its dependencies as needed; the open bundle, or null when it cannot be.
    CachedAssetBundle* LoadCachedAssetBundle(const AssetBundleInfo& bundleInfo);
    // A bundle file that is there but corrupt is replaced by the shipped copy when the package has
    // the same content (see AssetBundleManager::RestoreShippedBundle), else refused.
    void LoadBundle(const AssetBundleInfo& bundleInfo);
    // By the entry the version file in use has for the name. A name the version file lacks is logged
    // and skipped.
    void LoadBundle(const std::string& assetBundleName);
    // Persistent bundles are left alone; idle bundles nothing depends on are closed; the others lose
    // their parked copies and idle entries.
    void Release();
    void Unload(const std::string& assetBundleName);
    void UnloadAll(bool unloadAllLoadedObject = false);
    // Another open bundle lists this one among its dependencies in the version file.
    bool IsDepended(const std::string& bundleName) const;
    bool CheckAssetBundleExists(const std::string& assetBundleName) const;
    CachedAssetBundle* GetCachedAssetBundle(const std::string& assetBundleName) const;

    OrderedDictionary<std::unique_ptr<CachedAssetBundle>> CachedAssetBundleDictionary;
};

} // namespace Framework::Asset
