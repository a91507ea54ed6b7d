/*
 * Wraps Res::LoadResource so that a standard exception becomes an error line and an empty result.
 * GetPrefab joins its two names into one path and goes through GetGameObject; sprites and texts
 * build the same kind of path but call Res themselves, with caching on.
 */
#include "src/assets/AssetLoaderUtils.h"

#include <exception>

#include "engine/core/Log.h"
#include "src/assets/Res.h"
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

std::shared_ptr<Engine::Sprite> AssetLoaderUtils::GetSprite(const std::string& path,
                                                            const std::string& spriteName) {
    // A sprite that is simply absent is not a failure of the load: the layer below has said what it
    // found, and callers use the null to fall back.
    try {
        return Res::LoadResource<Engine::Sprite>(path + "/" + spriteName, true);
    } catch (const std::exception&) {
        Engine::Log::Error(path + "/" + spriteName + " load assetbundle failed!");
        return nullptr;
    }
}

std::string AssetLoaderUtils::GetText(const std::string& bundleName, const std::string& textFileName,
                                      const std::string&) {
    try {
        // A null asset and an exception both end at the one error line below, which is why the
        // handler is empty. An asset whose text is empty returns here without a line, so "" alone
        // does not prove a failure.
        if (auto text = Res::LoadResource<Framework::Asset::TextAsset>(bundleName + "/" + textFileName, true))
            return text->Text();
    } catch (const std::exception&) {
    }
    Engine::Log::Error(bundleName + "/" + textFileName + " load assetbundle failed!");
    return "";
}
