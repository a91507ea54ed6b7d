#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/io/Bytes.h"

namespace Engine {
class GameObject;
}

namespace Framework::Asset {

// One entry of a bundle as handed to a decoder.
struct AssetData {
    std::string Name;      // the file name without extension ("GameStartPanel")
    std::string EntryPath; // the entry's path inside the bundle ("Panel/GameStartPanel.json")
    std::string Extension; // lower case, with the dot (".json")
    std::string BundleName;
    Engine::Bytes Bytes;
    // What followed "#" in the asset name: one sprite of a sheet ("button#pressed"); else empty.
    std::string Part;
    // The bytes of another entry of the same bundle by file name without extension and extension
    // (a sheet's ".sprite.json" beside its image); empty when there is none.
    std::function<std::optional<Engine::Bytes>(const std::string& name, const std::string& extension)>
        Sibling;
};

// What a bundle entry can be loaded as: the C++ type callers ask for, the file extensions that hold it
// and how its bytes become the asset. Object templates are the one kind that is copied on every
// hand-out; their decoder makes the template and Instantiate makes a live copy of it.
struct AssetType {
    std::type_index Type = typeid(void);
    // What Decode makes: kinds that share it can hand out one another's decoded assets (an object
    // template is decoded once, whether asked for as a template or as an object to copy).
    std::type_index Representation = typeid(void);
    std::string Name;
    std::vector<std::string> Extensions;
    bool IsTemplate = false;
    std::function<std::shared_ptr<void>(const AssetData&)> Decode;
    std::function<Engine::GameObject*(const std::shared_ptr<void>& source)> Instantiate;

    bool Accepts(const std::string& extension) const;
};

// The registry of loadable kinds: text assets, object templates (as templates and as objects to copy),
// textures, sprites, sprite sheets and audio clips are known from the start; more can be added.
class AssetTypes {
public:
    template <class T>
    static void Register(std::string name, std::vector<std::string> extensions,
                         std::function<std::shared_ptr<T>(const AssetData&)> decode) {
        AssetType type;
        type.Type = typeid(T);
        type.Representation = typeid(T);
        type.Name = std::move(name);
        type.Extensions = std::move(extensions);
        type.Decode = [decode = std::move(decode)](const AssetData& data) -> std::shared_ptr<void> {
            return decode(data);
        };
        Register(std::move(type));
    }
    // Object templates, asked for as Engine::GameObject; `representation` is the type Decode makes.
    static void
    RegisterTemplates(std::vector<std::string> extensions, std::type_index representation,
                      std::function<std::shared_ptr<void>(const AssetData&)> decode,
                      std::function<Engine::GameObject*(const std::shared_ptr<void>&)> instantiate);
    static void Register(AssetType type);

    // Shared, so a cache entry keeps the kind it was made with even if it is registered anew.
    template <class T> static std::shared_ptr<const AssetType> Of() { return Find(typeid(T)); }
    static std::shared_ptr<const AssetType> Find(std::type_index type);
    // Back to the kinds known from the start (tests).
    static void internal_Reset();
};

} // namespace Framework::Asset
