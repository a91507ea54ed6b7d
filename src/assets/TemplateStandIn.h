#pragma once
#include <memory>

#include "src/assets/AssetType.h"

namespace Engine {
class GameObject;
}

namespace Framework::Asset {

// The object-template reader the asset layer starts with: a JSON node tree of names, active flags and
// children, copied into live objects. It knows no components or transforms; the template layer
// registers its full reader in its place (AssetTypes::RegisterTemplates).
class TemplateStandIn {
public:
    static std::shared_ptr<void> Decode(const AssetData& data);
    // A live copy at the root of the active scene, named as the engine names copies ("<name>(Clone)").
    static Engine::GameObject* Instantiate(const std::shared_ptr<void>& source);
};

} // namespace Framework::Asset
