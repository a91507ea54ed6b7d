#include "src/assets/CachedEditorObjectContainer.h"

#include <vector>

#include "src/app/DebugUtil.h"
#include "src/assets/AssetBundleConfig.h"

namespace Framework::Asset {

std::shared_ptr<CachedObject> CachedEditorObjectContainer::LoadCachedObject(const AssetType& type,
                                                                            const std::string& assetPath) {
    if (std::shared_ptr<CachedObject>* existing = CachedObjectDictionary.Find(assetPath);
        existing && *existing)
        return *existing;
    std::shared_ptr<void> asset = LoadEditorResource(type, assetPath);
    if (!asset) {
        DebugUtil::Log("Res,CachedEditorObjectContainer, the file " + assetPath + " is not exist ");
        return nullptr;
    }
    auto entry = std::make_shared<CachedObject>(std::move(asset), AssetTypes::Find(type.Type), nullptr);
    CachedObjectDictionary.Set(assetPath, entry);
    return entry;
}

AssetRef CachedEditorObjectContainer::LoadWithOutCache(const AssetType& type, const std::string& assetPath) {
    std::shared_ptr<void> asset = LoadEditorResource(type, assetPath);
    if (!asset) {
        DebugUtil::Log("Res,CachedEditorObjectContainer, the file " + assetPath + " is not exist ");
        return {};
    }
    if (type.IsTemplate) return type.Instantiate ? AssetRef::FromCopy(type.Instantiate(asset)) : AssetRef{};
    return AssetRef::FromShared(std::move(asset), type.Type);
}

std::shared_ptr<void> CachedEditorObjectContainer::LoadEditorResource(const AssetType&, const std::string&) {
    return nullptr;
}

void CachedEditorObjectContainer::Release() {
    std::vector<std::string> removed;
    for (auto& [path, entry] : CachedObjectDictionary) {
        const BundleInfo* bundle = AssetBundleConfig::Inst().GuessBundleByAssetName(path);
        if ((bundle && bundle->releaseMode == ReleaseMode::Persistent) || !entry || !entry->Idle()) continue;
        entry->Release();
        removed.push_back(path);
    }
    for (const std::string& path : removed)
        CachedObjectDictionary.Remove(path);
}

} // namespace Framework::Asset
