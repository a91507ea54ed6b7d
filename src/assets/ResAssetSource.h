#pragma once
#include <memory>
#include <string_view>
#include <typeindex>

#include "engine/templates/AssetSource.h"

namespace Framework::Asset {

// Where object templates find the assets their fields name once the resource layer is open: the
// bundles, through the same caches Res loads from, and for paths no bundle holds, the engine's
// built-in resources. What a template refers to is not counted as a hand-out; the bundles'
// dependencies keep the bundle of a referenced asset open while a bundle that uses it is.
class ResAssetSource : public Engine::AssetSource {
public:
    ResAssetSource();
    std::shared_ptr<void> Load(std::type_index type, std::string_view path) override;

private:
    Engine::FolderAssetSource m_builtin;
};

} // namespace Framework::Asset
