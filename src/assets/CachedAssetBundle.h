#pragma once
#include <memory>
#include <string>

#include "src/assets/AssetBundle.h"
#include "src/assets/AssetBundleInfo.h"
#include "src/assets/CachedObject.h"
#include "src/assets/IdleClass.h"
#include "src/assets/OrderedDictionary.h"

namespace Framework::Asset {

class CachedAssetBundleContainer;

// One open bundle with a cache entry per asset taken from it (by asset name as the caller spelled it)
// and a copy of its version-file entry.
class CachedAssetBundle : public IdleClass {
public:
    CachedAssetBundle(std::unique_ptr<AssetBundle> assetBundle, AssetBundleInfo bundleInfo,
                      CachedAssetBundleContainer* _parent = nullptr);
    ~CachedAssetBundle() override;
    CachedAssetBundle(const CachedAssetBundle&) = delete;
    CachedAssetBundle& operator=(const CachedAssetBundle&) = delete;

    // The entry for the name, made on first use from the bundle's asset of that kind. A missing asset
    // leaves no entry, so it is looked for again on the next request. An entry that is there but
    // cannot be read makes the bundle corrupt: its shipped copy replaces it when the package has the
    // recorded content, and the asset is read from that.
    std::shared_ptr<CachedObject> LoadCachedObject(const AssetType& type, const std::string& assetName);
    AssetRef LoadAsset(const AssetType& type, const std::string& assetName, bool cache);
    std::shared_ptr<CachedObject> GetCachedObject(const std::string& assetName) const;
    // Idle when every entry is (or there are none).
    void CheckIdle() override;
    // Parked copies of every entry destroyed; idle entries unloaded and dropped.
    void Release();
    // Closes the bundle (loaded assets stay with their holders) and unloads and drops every entry.
    void Unload(bool unloadallLoadedObjects = false);

    const std::string& AssetBundleName() const { return m_name; }
    AssetBundle* assetBundle() const { return m_assetBundle.get(); }

    OrderedDictionary<std::shared_ptr<CachedObject>> CachedObjectDictionary;
    AssetBundleInfo bundleInfo;

private:
    std::shared_ptr<void> ReloadDamaged(const AssetType& type, const std::string& assetName);

    std::unique_ptr<AssetBundle> m_assetBundle;
    std::string m_name;
};

} // namespace Framework::Asset
