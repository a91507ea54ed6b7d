#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "src/assets/AssetRef.h"
#include "src/assets/AssetType.h"
#include "src/assets/IdleClass.h"

namespace Framework::Asset {

class CachedAssetBundle;

enum class ResourceType : int { NotInit = 0, Single = 1, Multi = 2 };

// One asset taken from one bundle: a shared asset with the number of its holders, or an object
// template with the copies handed out and the copies parked in the pool for reuse (last in, first out).
class CachedObject : public IdleClass {
public:
    CachedObject(std::shared_ptr<void> source, std::shared_ptr<const AssetType> sourceType,
                 CachedAssetBundle* _parent);

    // The first call fixes the kind for good: templates are copied, everything else is shared.
    void Init(const AssetType& type);
    // The shared asset (one more holder) or a copy of the template (parked or new; with cache, tracked
    // as in use). Null when nothing came out or it is not of the type asked for.
    AssetRef GetAsset(const AssetType& type, bool cache);
    // Takes a copy back into the pool, or one holder off a shared asset; false when it was not handed
    // out by this entry (or not any more).
    bool Recycle(const AssetRef& object);
    void CheckIdle() override;
    // Destroys every parked copy.
    void Release();
    // Parked copies destroyed; with unloadall also the copies in use and the holder count. The entry
    // then has no source and no bundle.
    void Unload(bool unloadallLoadedObjects);
    std::string GetSingleMeta() const;
    std::string GetMultiMeta() const;

    CachedAssetBundle* parent = nullptr;
    std::shared_ptr<void> source;
    std::shared_ptr<const AssetType> sourceType;
    std::vector<Engine::Handle<Engine::GameObject>> activeCopies;
    std::vector<Engine::Handle<Engine::GameObject>> unactiveCopies;
    int RefCount = 0;
    bool _inited = false;
    ResourceType rt = ResourceType::NotInit;
    std::string _tyName;
    // The kind that makes copies, fixed with the kind of entry.
    std::shared_ptr<const AssetType> copyType;

private:
    AssetRef TakeCopy(bool cache);
    bool RecycleCopy(Engine::GameObject* copy);
    bool ReleasesOnHandBack() const;
};

} // namespace Framework::Asset
