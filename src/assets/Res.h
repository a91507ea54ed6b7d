#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "src/app/D_MonoSingleton.h"
#include "src/assets/AssetRef.h"
#include "src/assets/AssetType.h"

namespace Framework::Asset {

class CachedAssetBundleContainer;
class CachedEditorObjectContainer;
class CachedObject;

// Raised by the resource layer when it is used before Res::Init.
class ResError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a load of T hands out: a live copy for object templates, a shared asset for everything else.
template <class T>
using ResHandle =
    std::conditional_t<std::is_same_v<T, Engine::GameObject>, Engine::GameObject*, std::shared_ptr<T>>;

// The one door through which the game obtains assets: by path ("Prefab/GameUI/Panel/GameStartPanel")
// and type, from the bundle the version file assigns to the path. Shared assets are counted per holder;
// object templates hand out copies, and copies handed back are parked, inactive, in a pool under
// "UnactiveContainer" and handed out again before any new copy is made.
class Res : public D_MonoSingleton<Res> {
public:
    static inline Engine::Handle<Engine::GameObject> UnactiveContainer;
    static inline bool _init = false;

    Res();
    ~Res() override;

    // Opens the layer for use; called once start-up has readied the bundles.
    static void Init();

    // The asset at the path, or null: a copy for templates (with cache, a parked copy when there is one,
    // tracked for recycling), the shared asset otherwise. Null without any effect once the program has
    // begun to quit. Raises ResError before Init.
    template <class T> static ResHandle<T> LoadResource(const std::string& name, bool cache = true) {
        std::shared_ptr<const AssetType> type = AssetTypes::Of<T>();
        return Cast<T>(LoadResource(type, name, cache));
    }
    static AssetRef LoadResource(const std::shared_ptr<const AssetType>& type, const std::string& name,
                                 bool cache = true);
    // The authoring tool's uncached load; finds nothing in the game.
    template <class T> static ResHandle<T> LoadResourceWithoutCache(const std::string& name) {
        return Cast<T>(LoadResourceWithoutCache(AssetTypes::Of<T>(), name));
    }
    static AssetRef LoadResourceWithoutCache(const std::shared_ptr<const AssetType>& type,
                                             const std::string& name);
    // The asset at the path as an object template's field refers to it: from the bundle caches, shared,
    // not counted as a hand-out. Empty before Init, once quitting, or when no bundle holds it.
    static std::shared_ptr<void> internal_LoadReferenced(std::type_index type, const std::string& path);
    // The text of the text asset at the path, handed back at once; empty when there is none.
    static std::optional<std::string> LoadText(const std::string& path);

    // Hands back what a load gave: a copy goes to the pool, a shared asset loses one holder. True when
    // its cache entry took it. An object the layer does not know is destroyed when it is a scene object
    // and left alone otherwise. False at once once the program has begun to quit.
    static bool Recycle(const Engine::Handle<Engine::Object>& uObject);
    template <class T> static bool Recycle(const std::shared_ptr<T>& asset) {
        return RecycleRef(AssetRef::FromShared(asset, typeid(T)), true);
    }
    // The same after `delay` seconds of scaled game time.
    static void RecycleDelay(const Engine::Handle<Engine::Object>& uObject, float delay);
    template <class T> static void RecycleDelay(const std::shared_ptr<T>& asset, float delay) {
        RecycleLater(AssetRef::FromShared(asset, typeid(T)), delay);
    }

    // Destroys parked copies and closes idle bundles that no open bundle depends on (never persistent
    // ones). Raises ResError before Init.
    void Release();
    // Closes every bundle; objects already loaded stay alive.
    void UnloadAll(bool unloadAllLoadedObject = false);

    static bool IsInPool(const Engine::GameObject* node);
    // Parks the object under the pool node without keeping its world position.
    static void Unactive(Engine::GameObject* obj);
    // The name after the last "/"; empty when the path has no folder in front of the name.
    static std::optional<std::string> ParseAssetName(const std::string& path);

    // Takes the place of the base's creation hook: the containers and the pool node.
    void Awake() override;

    // Test side: the number of registered hand-outs, and the state of the flag as at program start.
    size_t internal_BookSize() const { return assetBook.size(); }
    std::shared_ptr<CachedObject> internal_BookEntry(const AssetRef& object) const;
    CachedAssetBundleContainer* internal_Bundles() const { return _cachedAssetBundleContainer.get(); }
    static void internal_Reset() { _init = false; }

private:
    struct BookEntry {
        AssetRef object;
        std::shared_ptr<CachedObject> entry;
    };

    template <class T> static ResHandle<T> Cast(const AssetRef& ref) {
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return ref.IsCopy() ? ref.Copy() : nullptr;
        } else {
            if (ref.IsCopy() || ref.Type() != typeid(T)) return nullptr;
            return std::static_pointer_cast<T>(ref.Shared());
        }
    }
    static Res& Ready();
    static bool RecycleRef(const AssetRef& object, bool checkQuit);
    static void RecycleLater(AssetRef object, float delay);
    static Engine::Routine DelayedRecycle(AssetRef object, float delay);

    std::unique_ptr<CachedAssetBundleContainer> _cachedAssetBundleContainer;
    std::unique_ptr<CachedEditorObjectContainer> _cachedEditorObjectContainer;
    std::unordered_map<const void*, BookEntry> assetBook;
};

} // namespace Framework::Asset
