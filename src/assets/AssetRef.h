#pragma once
#include <memory>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Framework::Asset {

// Something the resource layer handed out: a live copy of an object template, or a shared asset (a
// text, sprite or clip) of some type. Key() identifies it for as long as the reference lives.
class AssetRef {
public:
    AssetRef() = default;
    static AssetRef FromCopy(Engine::GameObject* copy) {
        AssetRef ref;
        ref.m_copy = Engine::Handle<Engine::GameObject>(copy);
        ref.m_type = typeid(Engine::GameObject);
        return ref;
    }
    static AssetRef FromShared(std::shared_ptr<void> asset, std::type_index type) {
        AssetRef ref;
        ref.m_shared = std::move(asset);
        ref.m_type = type;
        return ref;
    }

    bool IsCopy() const { return m_type == typeid(Engine::GameObject); }
    // The copy while it lives; null once it was destroyed or is about to be at the end of the frame.
    Engine::GameObject* Copy() const {
        Engine::GameObject* go = m_copy.Get();
        return go && !go->IsDestroyPending() ? go : nullptr;
    }
    const std::shared_ptr<void>& Shared() const { return m_shared; }
    std::type_index Type() const { return m_type; }
    // Nothing, or a copy that has ended.
    bool IsNull() const { return IsCopy() ? Copy() == nullptr : m_shared == nullptr; }
    const void* Key() const {
        if (IsCopy()) {
            Engine::GameObject* go = m_copy.Get();
            return go ? static_cast<const void*>(go->Token().get()) : nullptr;
        }
        return m_shared.get();
    }

private:
    Engine::Handle<Engine::GameObject> m_copy;
    std::shared_ptr<void> m_shared;
    std::type_index m_type = typeid(void);
};

} // namespace Framework::Asset
