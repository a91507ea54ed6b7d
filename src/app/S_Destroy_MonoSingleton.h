#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// Base of a scene-bound singleton: registers like S_MonoSingleton but stays in its scene, so the
// instance ends with the scene (or with DestroyInst).
template <class T> class S_Destroy_MonoSingleton : public Engine::Component {
public:
    static T* Inst() { return _instance.Get(); }

    // Removes the registered component (its object stays) and forgets it at once.
    void DestroyInst() {
        if (T* current = _instance.Get()) Engine::Object::Destroy(current);
        _instance.Reset();
    }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}

    void Awake() override {
        if (T* current = _instance.Get(); current && current != this) {
            Engine::Object::Destroy(gameObject());
            return;
        }
        _instance = static_cast<T*>(this);
        OnAwake();
    }
    void Start() override { OnStart(); }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

    inline static Engine::Handle<T> _instance;
};
