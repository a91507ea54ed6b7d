/*
 * Turns a path and a type into an asset and takes it back later. Awake sets up one container, for
 * bundles or for editor objects, and loads go through whichever exists. A load with cache on
 * records its result in assetBook, keyed by the object, next to the cache entry that produced it;
 * recycling uses that row to find the entry again. Init must come before loading, recycling or
 * releasing, and once the quit flag is set, loads and immediate hand-backs do nothing.
 */
#include "src/assets/Res.h"
#include "src/assets/ResUILoader.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "src/app/CoroutineManager.h"
#include "src/app/DebugUtil.h"
#include "src/assets/ApplicationQuit.h"
#include "src/assets/AssetBundleConfig.h"
#include "src/assets/AssetBundleManager.h"
#include "src/assets/CachedAssetBundleContainer.h"
#include "src/assets/CachedEditorObjectContainer.h"
#include "src/assets/CachedObject.h"
#include "src/assets/ResAssetSource.h"
#include "src/assets/TextAsset.h"

namespace Framework::Asset {
namespace {

const char* const kNotInitialised =
    "Res has not initialised,It can be used after initialised in GameController !";

} // namespace

// Defined here because the unique_ptr members need the complete container types, which the header
// only forward declares.
Res::Res() = default;

Res::~Res() {
    // The book's entries may point into the bundles; let go of them first.
    assetBook.clear();
}

void Res::Awake() {
    if (AssetBundleConfig::Inst().UseAssetBundle) {
        DebugUtil::Log("==Res Create CachedAssetBundleContainer");
        _cachedAssetBundleContainer = std::make_unique<CachedAssetBundleContainer>();
    } else {
        DebugUtil::Log("==Res Create CachedEditorObjectContainer");
        _cachedEditorObjectContainer = std::make_unique<CachedEditorObjectContainer>();
    }
    Engine::GameObject* pool = Engine::GameObject::Create("UnactiveContainer");
    // Returning here leaves UnactiveContainer as it was; while that handle is empty, Unactive
    // moves nothing.
    if (!pool) return;
    pool->SetParent(gameObject(), true);
    pool->SetActive(false);
    UnactiveContainer = Engine::Handle<Engine::GameObject>(pool);
}

void Res::Init() {
    _init = true;
    // Templates instantiated from here on take the assets they name from the bundles too.
    Engine::Assets::SetSource(std::make_unique<ResAssetSource>());
    // So do the panel framework's loads.
    UIRes::SetLoader(std::make_unique<ResUILoader>());
}

// Raises when there is no instance or Init has not run, so callers can use the reference without a
// null check.
Res& Res::Ready() {
    Res* res = Inst();
    if (!res) throw ResError("Res cannot be created without a running engine");
    if (!_init) throw ResError(kNotInitialised);
    return *res;
}

AssetRef Res::LoadResource(const std::shared_ptr<const AssetType>& type, const std::string& name,
                           bool cache) {
    // Tested before Ready, so a load during shutdown returns empty instead of raising.
    if (ApplicationQuit::IsSet()) return {};
    Res& res = Ready();
    if (!type) {
        Engine::Log::Error("Res.LoadResource(): no loader knows the type asked for " + name);
        return {};
    }
    std::shared_ptr<CachedObject> entry;
    if (res._cachedAssetBundleContainer) {
        AssetBundleInfo bundle = AssetBundleManager::Inst()->GuessBundleByAssetName(name);
        if (bundle.isEmpty()) {
            DebugUtil::LogError(
                "Res.LoadResource(),AssetBundleManager.GueessBundleByAssetName can't find the AssetBundle "
                "container the asset :__ " +
                name + " __");
            return {};
        }
        CachedAssetBundle* cached = res._cachedAssetBundleContainer->LoadCachedAssetBundle(bundle);
        if (!cached) return {};
        std::optional<std::string> assetName = ParseAssetName(name);
        // A path ending in "/" parses to an empty string, not to nullopt, so both are tested.
        if (!assetName || assetName->empty()) return {};
        entry = cached->LoadCachedObject(*type, *assetName);
    } else if (res._cachedEditorObjectContainer) {
        // The editor container is given the full path, whereas the bundle branch passes only the
        // part after the last "/".
        entry = res._cachedEditorObjectContainer->LoadCachedObject(*type, name);
    }
    if (!entry) return {};
    AssetRef result = entry->GetAsset(*type, cache);
    // A shared asset loaded twice has one key, so its row is overwritten and the holders are
    // counted in the entry. With cache off no row is written; unless another load booked the
    // object, a later Recycle destroys a copy and leaves a shared asset alone.
    if (cache && !result.IsNull()) res.assetBook[result.Key()] = BookEntry{result, entry};
    return result;
}

AssetRef Res::LoadResourceWithoutCache(const std::shared_ptr<const AssetType>& type,
                                       const std::string& name) {
    if (ApplicationQuit::IsSet()) return {};
    Res* res = Inst();
    if (!res || !type || !res->_cachedEditorObjectContainer) return {};
    return res->_cachedEditorObjectContainer->LoadWithOutCache(*type, name);
}

// Reads entry->source directly, without GetAsset or a book row, so nothing is counted and there is
// nothing to hand back. Being closed or quitting gives null here, not a ResError.
std::shared_ptr<void> Res::internal_LoadReferenced(std::type_index type, const std::string& path) {
    if (!_init || ApplicationQuit::IsSet()) return nullptr;
    Res* res = Inst();
    std::shared_ptr<const AssetType> kind = AssetTypes::Find(type);
    if (!res || !kind || !res->_cachedAssetBundleContainer) return nullptr;
    AssetBundleInfo bundle = AssetBundleManager::Inst()->GuessBundleByAssetName(path);
    if (bundle.isEmpty()) return nullptr;
    CachedAssetBundle* cached = res->_cachedAssetBundleContainer->LoadCachedAssetBundle(bundle);
    std::optional<std::string> assetName = ParseAssetName(path);
    if (!cached || !assetName || assetName->empty()) return nullptr;
    std::shared_ptr<CachedObject> entry = cached->LoadCachedObject(*kind, *assetName);
    // The result leaves as shared_ptr<void>, which carries no type to check later, so an entry
    // stored in another representation than the one asked for must give null.
    if (!entry || !entry->sourceType || entry->sourceType->Representation != kind->Representation)
        return nullptr;
    return entry->source;
}

std::optional<std::string> Res::LoadText(const std::string& path) {
    std::shared_ptr<TextAsset> text = LoadResource<TextAsset>(path, true);
    if (!text) return std::nullopt;
    // Copied out before the hand-back, so the returned string does not depend on the asset staying
    // loaded.
    std::string content = text->Text();
    Recycle(text);
    return content;
}

bool Res::Recycle(const Engine::Handle<Engine::Object>& uObject) {
    auto* go = dynamic_cast<Engine::GameObject*>(uObject.Get());
    // An empty handle takes this way too, with a null go, which leaves the reporting to
    // RecycleRef.
    if (go || !uObject) return RecycleRef(AssetRef::FromCopy(go), true);
    // A component or another engine object: never handed out by the layer, so never in the book.
    if (ApplicationQuit::IsSet()) return false;
    Ready();
    if (uObject->IsDestroyPending()) DebugUtil::LogError("Res Recycle a null Object !!");
    return false;
}

bool Res::RecycleRef(const AssetRef& object, bool checkQuit) {
    if (checkQuit && ApplicationQuit::IsSet()) return false;
    Res& res = Ready();
    if (object.IsNull()) {
        DebugUtil::LogError("Res Recycle a null Object !!");
        return false;
    }
    auto found = res.assetBook.find(object.Key());
    if (found != res.assetBook.end()) {
        // This copy of the pointer keeps the entry alive after the row that held it is erased
        // below.
        std::shared_ptr<CachedObject> entry = found->second.entry;
        if (!entry) return false;
        const bool accepted = entry->Recycle(object);
        // A Single entry keeps its row while holders remain: if the hand-back leaves RefCount at 1
        // the row stays, and the one that brings it to 0 erases it. For other resource types the
        // row goes at the first hand-back, whether or not the entry accepted the object.
        if (!(entry->rt == ResourceType::Single && entry->RefCount > 0)) res.assetBook.erase(object.Key());
        return accepted;
    }
    if (Engine::GameObject* go = object.Copy()) Engine::Object::Destroy(go);
    return false;
}

void Res::RecycleDelay(const Engine::Handle<Engine::Object>& uObject, float delay) {
    RecycleLater(AssetRef::FromCopy(dynamic_cast<Engine::GameObject*>(uObject.Get())), delay);
}

void Res::RecycleLater(AssetRef object, float delay) {
    if (CoroutineManager* host = CoroutineManager::Inst())
        host->StartCoroutine(DelayedRecycle(std::move(object), delay));
}

// Takes the object by value so that the coroutine frame owns it during the wait; a reference
// parameter could dangle by then. Passing false skips the quit check that immediate hand-backs
// make.
Engine::Routine Res::DelayedRecycle(AssetRef object, float delay) {
    co_await Engine::WaitForSeconds(delay);
    RecycleRef(object, false);
}

void Res::Release() {
    if (!_init) throw ResError(kNotInitialised);
    if (_cachedAssetBundleContainer)
        _cachedAssetBundleContainer->Release();
    else if (_cachedEditorObjectContainer)
        _cachedEditorObjectContainer->Release();
    // Assets are reference counted: whatever nothing holds any more is already gone.
}

// The argument is ignored: the container is told false whatever the caller passes. With the editor
// container nothing is unloaded.
void Res::UnloadAll(bool) {
    if (!_init) throw ResError(kNotInitialised);
    if (_cachedAssetBundleContainer) _cachedAssetBundleContainer->UnloadAll(false);
}

bool Res::IsInPool(const Engine::GameObject* node) {
    return node && UnactiveContainer && node->Parent() == UnactiveContainer.Get();
}

void Res::Unactive(Engine::GameObject* obj) {
    if (!obj) return;
    // Inst() is called for its effect, since Awake sets the pool node. If there is still none, the
    // object keeps its parent.
    if (!UnactiveContainer) Inst();
    if (UnactiveContainer) obj->SetParent(UnactiveContainer.Get(), false);
}

// "Prefab/GameUI/Panel/GameStartPanel" gives "GameStartPanel"; "GameStartPanel" and
// "/GameStartPanel" give nullopt, because the last slash is missing or at position 0.
std::optional<std::string> Res::ParseAssetName(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash < 1) return std::nullopt;
    return path.substr(slash + 1);
}

std::shared_ptr<CachedObject> Res::internal_BookEntry(const AssetRef& object) const {
    auto found = assetBook.find(object.Key());
    return found == assetBook.end() ? nullptr : found->second.entry;
}

} // namespace Framework::Asset
