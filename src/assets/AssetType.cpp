/*
 * Keeps one table from C++ type to the way that type is loaded. Register and Find both install the
 * built-in kinds before touching the table, so no start-up call is needed. RegisterTemplates fills
 * in an entry under Engine::GameObject and passes it to Register.
 */
#include "src/assets/AssetType.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "src/assets/EngineAssetTypes.h"
#include "src/assets/TextAsset.h"

namespace Framework::Asset {
namespace {

struct Registry {
    std::unordered_map<std::type_index, std::shared_ptr<const AssetType>> types;
    bool defaults = false;
};

Registry& State() {
    static Registry registry;
    return registry;
}

void InstallDefaults(Registry& registry) {
    if (registry.defaults) return;
    // Set before anything is registered: Register calls this function again, and with the flag
    // still false that would recurse without end.
    registry.defaults = true;
    AssetTypes::Register<TextAsset>(
        "TextAsset", {".json", ".txt", ".bytes", ".csv", ".xml"}, [](const AssetData& data) {
            return std::make_shared<TextAsset>(data.Name, Engine::ToText(data.Bytes));
        });
    RegisterEngineAssetTypes();
}

} // namespace

bool AssetType::Accepts(const std::string& extension) const {
    // An exact comparison, dot and case included: ".json" is found where "json" or ".JSON" is not.
    return std::find(Extensions.begin(), Extensions.end(), extension) != Extensions.end();
}

void AssetTypes::RegisterTemplates(
    std::vector<std::string> extensions, std::type_index representation,
    std::function<std::shared_ptr<void>(const AssetData&)> decode,
    std::function<Engine::GameObject*(const std::shared_ptr<void>&)> instantiate) {
    AssetType type;
    type.Type = typeid(Engine::GameObject);
    type.Representation = representation;
    type.Name = "GameObject";
    type.Extensions = std::move(extensions);
    type.IsTemplate = true;
    type.Decode = std::move(decode);
    type.Instantiate = std::move(instantiate);
    Register(std::move(type));
}

void AssetTypes::Register(AssetType type) {
    Registry& registry = State();
    // The built-in kinds go in first so that the caller's entry replaces one of the same type;
    // installed later, they would overwrite it.
    InstallDefaults(registry);
    // Copied out because `type` is moved from in the next statement.
    const std::type_index key = type.Type;
    registry.types.insert_or_assign(key, std::make_shared<const AssetType>(std::move(type)));
}

std::shared_ptr<const AssetType> AssetTypes::Find(std::type_index type) {
    Registry& registry = State();
    InstallDefaults(registry);
    auto it = registry.types.find(type);
    return it == registry.types.end() ? nullptr : it->second;
}

void AssetTypes::internal_Reset() {
    Registry& registry = State();
    registry.types.clear();
    registry.defaults = false;
    InstallDefaults(registry);
}

} // namespace Framework::Asset
