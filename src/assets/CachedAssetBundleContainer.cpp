#include "src/assets/CachedAssetBundleContainer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "src/assets/AssetBundleManager.h"
#include "src/assets/AssetUtils.h"
#include "src/assets/FilePathTools.h"

namespace Framework::Asset {

CachedAssetBundle* CachedAssetBundleContainer::LoadCachedAssetBundle(const AssetBundleInfo& bundleInfo) {
    LoadBundle(bundleInfo);
    return GetCachedAssetBundle(bundleInfo.AssetBundleName);
}

void CachedAssetBundleContainer::LoadBundle(const AssetBundleInfo& bundleInfo) {
    const std::string& name = bundleInfo.AssetBundleName;
    if (!Engine::Paths::IsSafeRelativePath(name)) {
        Engine::Log::Error("Refused to open the bundle __" + name +
                           "__: its name would leave the bundle folder");
        return;
    }
    std::unique_ptr<CachedAssetBundle>* existing = CachedAssetBundleDictionary.Find(name);
    if (!existing || !*existing) {
        const std::string path = FilePathTools::persistentDataPath_Platform() + "/" + name;
        bool corrupt = false;
        std::unique_ptr<AssetBundle> bundle = AssetUtils::LoadLocalAssetBundle(path, name, &corrupt);
        if (!bundle && corrupt && AssetBundleManager::Inst()->RestoreShippedBundle(bundleInfo))
            bundle = AssetUtils::LoadLocalAssetBundle(path, name);
        if (!bundle) return;
        CachedAssetBundleDictionary.Set(
            name, std::make_unique<CachedAssetBundle>(std::move(bundle), bundleInfo, this));
    }
    for (const std::string& dependency : bundleInfo.DependenciesBundleNames)
        if (!CachedAssetBundleDictionary.ContainsKey(dependency)) LoadBundle(dependency);
}

void CachedAssetBundleContainer::LoadBundle(const std::string& assetBundleName) {
    AssetBundleInfo info = AssetBundleManager::Inst()->GetAssetBundleInfo(assetBundleName);
    if (info.isEmpty()) {
        Engine::Log::Error("AssetBundle __" + assetBundleName +
                           "__ is a dependency that the version file does not list");
        return;
    }
    LoadBundle(info);
}

void CachedAssetBundleContainer::Release() {
    if (CachedAssetBundleDictionary.Empty()) return;
    std::vector<std::string> unload;
    for (auto& [name, bundle] : CachedAssetBundleDictionary) {
        if (!bundle || bundle->bundleInfo.releaseMode == ReleaseMode::Persistent) continue;
        if (bundle->Idle() && !IsDepended(name))
            unload.push_back(name);
        else
            bundle->Release();
    }
    for (const std::string& name : unload) {
        if (std::unique_ptr<CachedAssetBundle>* bundle = CachedAssetBundleDictionary.Find(name);
            bundle && *bundle)
            (*bundle)->Unload(true);
        CachedAssetBundleDictionary.Remove(name);
    }
}

void CachedAssetBundleContainer::Unload(const std::string& assetBundleName) {
    std::unique_ptr<CachedAssetBundle>* bundle = CachedAssetBundleDictionary.Find(assetBundleName);
    if (!bundle || !*bundle) return;
    (*bundle)->Unload(true);
    CachedAssetBundleDictionary.Remove(assetBundleName);
}

void CachedAssetBundleContainer::UnloadAll(bool unloadAllLoadedObject) {
    for (auto& [name, bundle] : CachedAssetBundleDictionary)
        if (bundle && bundle->assetBundle()) bundle->Unload(unloadAllLoadedObject);
    CachedAssetBundleDictionary.Clear();
}

bool CachedAssetBundleContainer::IsDepended(const std::string& bundleName) const {
    AssetBundleManager* manager = AssetBundleManager::Inst();
    for (const auto& [name, bundle] : CachedAssetBundleDictionary) {
        if (name == bundleName) continue;
        const std::vector<std::string> dependencies =
            manager->GetAssetBundleInfo(name).DependenciesBundleNames;
        if (std::find(dependencies.begin(), dependencies.end(), bundleName) != dependencies.end())
            return true;
    }
    return false;
}

bool CachedAssetBundleContainer::CheckAssetBundleExists(const std::string& assetBundleName) const {
    return GetCachedAssetBundle(assetBundleName) != nullptr;
}

CachedAssetBundle*
CachedAssetBundleContainer::GetCachedAssetBundle(const std::string& assetBundleName) const {
    const std::unique_ptr<CachedAssetBundle>* bundle = CachedAssetBundleDictionary.Find(assetBundleName);
    return bundle ? bundle->get() : nullptr;
}

} // namespace Framework::Asset
