#pragma once
#include "src/ui/UIRes.h"

namespace Framework::Asset {

// Serves the panel framework's loads (which sit below this layer) from the bundles through Res:
// templates come as pooled copies and go back to the pool, shared assets are the bundles' own.
class ResUILoader : public UIRes::Loader {
public:
    Engine::GameObject* LoadObject(const std::string& path) override;
    bool Recycle(Engine::GameObject* copy) override;
    std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path) override;
};

} // namespace Framework::Asset
