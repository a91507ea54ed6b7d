#pragma once
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// Operations over the scene-object tree that tolerate missing objects.
class ObjectCommon {
public:
    static void SetObjActive(Engine::GameObject* go, bool active);
    // The node itself (when includeSelf and its name matches) or the child at a name or slash path.
    static Engine::Transform* GetTransChild(Engine::Transform* trans, std::string_view name,
                                            bool includeSelf = false);
    static Engine::GameObject* GetChild(Engine::Transform* trans, std::string_view name,
                                        bool includeSelf = false);
    static Engine::GameObject* GetDirectChild(Engine::GameObject* go, std::string_view name);

    template <class T> static T* GetChildComponent(Engine::Transform* trans, std::string_view name) {
        if (!trans) return nullptr;
        if (name.empty()) return trans->gameObject()->GetComponent<T>();
        Engine::Transform* child = GetTransChild(trans, name);
        return child ? child->gameObject()->GetComponent<T>() : nullptr;
    }
    template <class T> static std::vector<T*> GetComponents(Engine::Transform* trans, std::string_view name) {
        if (!trans) return {};
        if (name.empty()) return trans->gameObject()->GetComponents<T>();
        Engine::Transform* child = GetTransChild(trans, name);
        return child ? child->gameObject()->GetComponents<T>() : std::vector<T*>{};
    }
    template <class T> static T* AddChildComponent(Engine::GameObject* go, std::string_view name) {
        if (!go || name.empty()) return nullptr;
        Engine::GameObject* child = GetChild(go->transform(), name);
        return child ? GetComponentAddIfNotExist<T>(child) : nullptr;
    }
    template <class T> static T* GetComponentAddIfNotExist(Engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }

    // Depth first: every descendant is set before the object itself.
    static void SetActive(Engine::GameObject* gobj, bool active);
    static void SetChildrenActive(Engine::GameObject* gobj, bool active);
    static bool SetObjAllChildLayer(Engine::GameObject* parentObj, int layer);
    static void SetObjectAndChildrenLayer(Engine::GameObject* gObj, int layer);
    // Detaches every child at once, then deactivates and destroys them (their children first).
    static void DestoryChildren(Engine::GameObject* gobj);
    // The nearest ancestor with the name; the object itself is not tested.
    static Engine::GameObject* GetParentGameObject(Engine::GameObject* childObj, std::string_view name);
};
