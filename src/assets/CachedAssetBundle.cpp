#include "src/assets/CachedAssetBundle.h"

#include <vector>

#include "src/assets/AssetBundleManager.h"
#include "src/assets/AssetUtils.h"
#include "src/assets/FilePathTools.h"

namespace Framework::Asset {

CachedAssetBundle::CachedAssetBundle(std::unique_ptr<AssetBundle> assetBundle_, AssetBundleInfo bundleInfo_,
                                     CachedAssetBundleContainer*)
    : bundleInfo(std::move(bundleInfo_)), m_assetBundle(std::move(assetBundle_)) {
    m_name = m_assetBundle ? m_assetBundle->name() : bundleInfo.AssetBundleName;
}

CachedAssetBundle::~CachedAssetBundle() {
    // Entries can outlive their bundle in the resource layer's book; they must not point back here.
    for (auto& [name, entry] : CachedObjectDictionary)
        if (entry && entry->parent == this) entry->parent = nullptr;
}

std::shared_ptr<CachedObject> CachedAssetBundle::LoadCachedObject(const AssetType& type,
                                                                  const std::string& assetName) {
    if (assetName.empty()) return nullptr;
    std::shared_ptr<CachedObject>* existing = CachedObjectDictionary.Find(assetName);
    if ((!existing || !*existing) && m_assetBundle) {
        std::shared_ptr<void> asset = m_assetBundle->LoadAsset(type, assetName);
        if (!asset && m_assetBundle->ReadFailed()) asset = ReloadDamaged(type, assetName);
        if (asset) {
            auto entry = std::make_shared<CachedObject>(std::move(asset), AssetTypes::Find(type.Type), this);
            CachedObjectDictionary.Set(assetName, std::move(entry));
        }
    }
    return GetCachedObject(assetName);
}

std::shared_ptr<void> CachedAssetBundle::ReloadDamaged(const AssetType& type, const std::string& assetName) {
    // Closed first, as its file may be replaced; what was loaded from it lives on with its holders.
    m_assetBundle->Unload();
    const bool restored = AssetBundleManager::Inst()->RestoreShippedBundle(bundleInfo);
    // Reopened either way: the bundle's other entries may still read.
    m_assetBundle = AssetUtils::LoadLocalAssetBundle(FilePathTools::GetBundleLoadPath(m_name), m_name);
    return restored && m_assetBundle ? m_assetBundle->LoadAsset(type, assetName) : nullptr;
}

AssetRef CachedAssetBundle::LoadAsset(const AssetType& type, const std::string& assetName, bool cache) {
    std::shared_ptr<CachedObject> entry = LoadCachedObject(type, assetName);
    return entry ? entry->GetAsset(type, cache) : AssetRef{};
}

std::shared_ptr<CachedObject> CachedAssetBundle::GetCachedObject(const std::string& assetName) const {
    if (assetName.empty()) return nullptr;
    const std::shared_ptr<CachedObject>* entry = CachedObjectDictionary.Find(assetName);
    return entry ? *entry : nullptr;
}

void CachedAssetBundle::CheckIdle() {
    Idle(false);
    bool idle = true;
    for (const auto& [name, entry] : CachedObjectDictionary)
        if (entry && !entry->Idle()) idle = false;
    Idle(idle);
}

void CachedAssetBundle::Release() {
    std::vector<std::string> unloaded;
    for (auto& [name, entry] : CachedObjectDictionary) {
        if (!entry) continue;
        entry->Release();
        if (entry->Idle()) {
            unloaded.push_back(name);
            entry->Unload(true);
        }
    }
    for (const std::string& name : unloaded)
        CachedObjectDictionary.Remove(name);
}

void CachedAssetBundle::Unload(bool unloadallLoadedObjects) {
    if (m_assetBundle) m_assetBundle->Unload();
    m_assetBundle.reset();
    for (auto& [name, entry] : CachedObjectDictionary)
        if (entry) entry->Unload(unloadallLoadedObjects);
    CachedObjectDictionary.Clear();
}

} // namespace Framework::Asset
