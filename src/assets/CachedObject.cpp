#include "src/assets/CachedObject.h"

#include <algorithm>
#include <exception>

#include "src/app/DebugUtil.h"
#include "src/assets/AssetBundleConfig.h"
#include "src/assets/CachedAssetBundle.h"
#include "src/assets/Res.h"

namespace Framework::Asset {
namespace {

bool Alive(const Engine::Handle<Engine::GameObject>& copy) {
    Engine::GameObject* go = copy.Get();
    return go && !go->IsDestroyPending();
}

std::string WithoutClone(std::string name) {
    static const std::string clone = "(Clone)";
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone, at))
        name.erase(at, clone.size());
    return name;
}

} // namespace

CachedObject::CachedObject(std::shared_ptr<void> source_, std::shared_ptr<const AssetType> sourceType_,
                           CachedAssetBundle* _parent)
    : parent(_parent), source(std::move(source_)), sourceType(std::move(sourceType_)) {}

void CachedObject::Init(const AssetType& type) {
    if (_inited) return;
    _inited = true;
    _tyName = type.Name;
    rt = type.IsTemplate ? ResourceType::Multi : ResourceType::Single;
    if (type.IsTemplate) copyType = AssetTypes::Find(type.Type);
}

AssetRef CachedObject::GetAsset(const AssetType& type, bool cache) {
    Init(type);
    AssetRef result;
    if (rt == ResourceType::Single) {
        if (source && sourceType) result = AssetRef::FromShared(source, sourceType->Type);
        ++RefCount;
    } else {
        result = TakeCopy(cache);
    }
    if (result.IsNull()) return {};
    CheckIdle();
    if (parent) parent->CheckIdle();
    return result.Type() == type.Type ? result : AssetRef{};
}

AssetRef CachedObject::TakeCopy(bool cache) {
    while (cache && !unactiveCopies.empty()) {
        Engine::Handle<Engine::GameObject> parked = unactiveCopies.back();
        unactiveCopies.pop_back();
        if (!Alive(parked)) continue;
        activeCopies.push_back(parked);
        try {
            parked->SetParent(nullptr);
        } catch (const std::exception& e) {
            DebugUtil::LogError((sourceType ? sourceType->Name : std::string()) + ":" + e.what());
        }
        return AssetRef::FromCopy(parked.Get());
    }
    // The source may have been decoded for another kind that shares the template's form.
    if (!source || !sourceType || !copyType || !copyType->Instantiate) return {};
    if (sourceType->Representation != copyType->Representation) return {};
    Engine::GameObject* copy = copyType->Instantiate(source);
    if (!copy) return {};
    copy->SetName(WithoutClone(copy->Name()));
    if (cache) activeCopies.emplace_back(copy);
    return AssetRef::FromCopy(copy);
}

bool CachedObject::Recycle(const AssetRef& object) {
    if (object.IsNull()) {
        DebugUtil::LogError("Res.Recyle a null obj,maybe it is destryed by yourself,you should not do that");
        return false;
    }
    if (rt == ResourceType::Multi) return object.IsCopy() && RecycleCopy(object.Copy());
    if (rt != ResourceType::Single) return false;
    if (RefCount <= 0 || object.Shared() != source) return false;
    --RefCount;
    CheckIdle();
    if (Idle() && parent) parent->CheckIdle();
    return true;
}

bool CachedObject::RecycleCopy(Engine::GameObject* copy) {
    auto it = std::find_if(activeCopies.begin(), activeCopies.end(),
                           [copy](const Engine::Handle<Engine::GameObject>& h) { return h.Get() == copy; });
    if (it == activeCopies.end()) return false;
    Engine::Handle<Engine::GameObject> handle = *it;
    activeCopies.erase(it);
    unactiveCopies.push_back(handle);
    Res::Unactive(copy);
    CheckIdle();
    if (Idle() && parent) parent->CheckIdle();
    if (ReleasesOnHandBack()) Release();
    return true;
}

bool CachedObject::ReleasesOnHandBack() const {
    const AssetBundleConfig& config = AssetBundleConfig::Inst();
    if (config.UseAssetBundle && !parent) return true;
    if (parent && parent->bundleInfo.releaseMode == ReleaseMode::Immediate) return true;
    return config.ReleaseImmediate;
}

void CachedObject::CheckIdle() {
    Idle(false);
    if (activeCopies.empty() && RefCount <= 0) Idle(true);
}

void CachedObject::Release() {
    while (!unactiveCopies.empty()) {
        Engine::Handle<Engine::GameObject> parked = unactiveCopies.back();
        unactiveCopies.pop_back();
        if (Alive(parked)) Engine::Object::Destroy(parked.Get());
    }
}

void CachedObject::Unload(bool unloadallLoadedObjects) {
    Release();
    if (unloadallLoadedObjects) {
        for (const auto& copy : activeCopies)
            if (Alive(copy)) Engine::Object::Destroy(copy.Get());
        activeCopies.clear();
        RefCount = 0;
    }
    parent = nullptr;
    source.reset();
}

std::string CachedObject::GetSingleMeta() const {
    return "RefCount:" + std::to_string(RefCount) + ",  " + _tyName;
}

std::string CachedObject::GetMultiMeta() const {
    return "Live:" + std::to_string(activeCopies.size()) + ", Dead:" + std::to_string(unactiveCopies.size());
}

} // namespace Framework::Asset
