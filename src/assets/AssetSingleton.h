#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Framework::Asset {

// A lazily created singleton component on an object of its own that survives scene loads: the first
// Inst() creates the object "MonoSingleton:<T::TypeName>" and adds T, whose Awake runs inside that call.
// It has the shape of the framework's on-demand singleton base so the managers of this layer can move
// onto that base once it exists; T names itself with `static constexpr const char* TypeName`.
template <class T>
class AssetSingleton : public Engine::Component {
public:
    static T* Inst() {
        if (T* existing = _instance.Get(); existing && !existing->IsDestroyPending()) return existing;
        Engine::GameObject* go = Engine::GameObject::Create(std::string("MonoSingleton:") + T::TypeName);
        if (!go) return nullptr;
        Engine::GameObject::DontDestroyOnLoad(go);
        go->transform()->SetLocalPosition(Engine::Vector3::Zero());
        go->transform()->SetLocalEulerAngles(Engine::Vector3::Zero());
        go->transform()->SetLocalScale(Engine::Vector3::One());
        T* created = go->AddComponent<T>();
        _instance = Engine::Handle<T>(created);
        return created;
    }
    // The instance if one exists; never creates.
    static T* Existing() { return _instance.Get(); }

private:
    static inline Engine::Handle<T> _instance;
};

} // namespace Framework::Asset
