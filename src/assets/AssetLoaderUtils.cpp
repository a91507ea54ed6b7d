#include "src/assets/AssetLoaderUtils.h"

#include "src/assets/TextAsset.h"

using Framework::Asset::Res;

Engine::GameObject* AssetLoaderUtils::GetGameObject(const std::string& assetResFullName, bool cache) {
    try {
        return Res::LoadResource<Engine::GameObject>(assetResFullName, cache);
    } catch (const std::exception&) {
        Engine::Log::Error(assetResFullName + " load assetbundle failed!");
        return nullptr;
    }
}

Engine::GameObject* AssetLoaderUtils::GetPrefab(const std::string& bundleName, const std::string& prefabName,
                                                bool cache) {
    return GetGameObject(bundleName + "/" + prefabName, cache);
}

std::string AssetLoaderUtils::GetText(const std::string& bundleName, const std::string& textFileName,
                                      const std::string&) {
    try {
        if (auto text = Res::LoadResource<Framework::Asset::TextAsset>(bundleName + "/" + textFileName, true))
            return text->Text();
    } catch (const std::exception&) {
    }
    Engine::Log::Error(bundleName + "/" + textFileName + " load assetbundle failed!");
    return "";
}
