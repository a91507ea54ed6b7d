#pragma once
#include <memory>
#include <string>

#include "src/assets/CachedObject.h"
#include "src/assets/IdleClass.h"
#include "src/assets/OrderedDictionary.h"

namespace Framework::Asset {

// The cache of the authoring tool's direct mode (assets read from the content folders by full path).
// The game always loads from bundles, so its reader finds nothing here.
class CachedEditorObjectContainer : public IdleClass {
public:
    std::shared_ptr<CachedObject> LoadCachedObject(const AssetType& type, const std::string& assetPath);
    AssetRef LoadWithOutCache(const AssetType& type, const std::string& assetPath);
    std::shared_ptr<void> LoadEditorResource(const AssetType& type, const std::string& name);
    // Drops idle entries (with their parked copies) except those the settings place in a persistent
    // bundle.
    void Release();

    OrderedDictionary<std::shared_ptr<CachedObject>> CachedObjectDictionary;
};

} // namespace Framework::Asset
