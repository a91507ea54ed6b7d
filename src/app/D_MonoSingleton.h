#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "src/app/TypeName.h"

// Base of the managers that no scene holds: the first read of Inst() creates a persistent object
// named "MonoSingleton:" + the dotted type name and adds T to it; later reads return that one.
//
// The base's own Awake/Start/OnDestroy do the singleton work (call OnAwake, call OnStart, forget the
// instance). A subclass that overrides one of those hooks replaces that work unless it calls the
// base version; subclasses put their set-up in OnAwake/OnStart instead.
template <class T> class D_MonoSingleton : public Engine::Component {
public:
    // One static read and the destroyed-object test once created. Empty only when no runtime (or no
    // scene) exists to hold the object.
    static T* Inst() {
        if (T* existing = _instance.Get()) return existing;
        if (!Engine::Runtime::Current()) return nullptr;
        Engine::GameObject* go = Engine::GameObject::Create(ObjectName());
        if (!go) return nullptr;
        Engine::GameObject::DontDestroyOnLoad(go);
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalEulerAngles({0, 0, 0});
        go->transform()->SetLocalScale({1, 1, 1});
        // T's Awake (and so its OnAwake) runs inside AddComponent, before the instance is stored:
        // an OnAwake must not read its own Inst().
        T* created = go->template AddComponent<T>();
        _instance = created;
        return created;
    }

    static std::string ObjectName() { return "MonoSingleton:" + TypeName::Of<T>(); }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}

    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

    inline static Engine::Handle<T> _instance;
};
