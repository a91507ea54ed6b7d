#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// Base of the singletons a scene carries (GameController, UIManager, ...): the first placed copy
// registers itself and keeps its object across scene loads; a later copy removes its whole object.
// Inst() never creates anything.
//
// As with D_MonoSingleton, a subclass overriding Awake/Start/OnDestroy replaces the base's work
// for that moment unless it calls the base version.
template <class T> class S_MonoSingleton : public Engine::Component {
public:
    static T* Inst() { return _instance.Get(); }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}

    void Awake() override {
        if (T* current = _instance.Get(); current && current != this) {
            Engine::Object::Destroy(gameObject());
            return;
        }
        // A singleton placed under another object (the panel manager under "GameController/Manager")
        // keeps its whole tree.
        Engine::GameObject* root = gameObject();
        while (root->Parent())
            root = root->Parent();
        Engine::GameObject::DontDestroyOnLoad(root);
        _instance = static_cast<T*>(this);
        OnAwake();
    }
    void Start() override { OnStart(); }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

    inline static Engine::Handle<T> _instance;
};
