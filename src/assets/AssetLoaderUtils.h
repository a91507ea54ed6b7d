#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

// Loads by folder and name through Res, turning every failure of a load into an engine error line and
// an empty result, so a missing asset never stops the caller.
class AssetLoaderUtils {
public:
    static constexpr const char* path_prefix = "Match3Submodule/Export/";
    static constexpr const char* goods_prefix = "Match3Submodule/Export/Texture/public";
    static constexpr const char* featureIcon_prefix = "Match3Submodule/Export/Texture/public";
    static constexpr const char* publictexture_prefix = "Match3Submodule/Export/Texture/public";
    static constexpr const char* publicpanel_prefix = "Prefab/Common";
    static constexpr const char* countryFlag_prefix = "Texture/countryFlag";

    static Engine::GameObject* GetGameObject(const std::string& assetResFullName, bool cache = true);
    static Engine::GameObject* GetPrefab(const std::string& bundleName, const std::string& prefabName,
                                         bool cache = true);
    // Null when the sprite is absent (no line of its own) or the load fails (the error line).
    static std::shared_ptr<Engine::Sprite> GetSprite(const std::string& path, const std::string& spriteName);
    // "" when the text asset is missing or the load fails; `subpath` is not used.
    static std::string GetText(const std::string& bundleName, const std::string& textFileName,
                               const std::string& subpath = "");
};
