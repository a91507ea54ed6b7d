#pragma once
#include <exception>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine::UI {

// Delivers events to handler components: `Execute` to every active and enabled handler on one object,
// `ExecuteHierarchy` to the first object from `root` upwards that has one.
namespace ExecuteEvents {

template <class H> std::vector<H*> Handlers(GameObject* go) {
    std::vector<H*> out;
    if (!go) return out;
    for (const auto& c : go->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) out.push_back(h);
    return out;
}

template <class H> bool CanHandle(GameObject* go) {
    return !Handlers<H>(go).empty();
}

template <class H, class F> bool Execute(GameObject* go, F&& call) {
    if (!go || !go->ActiveInHierarchy()) return false;
    Handle<GameObject> alive(go);
    auto handlers = Handlers<H>(go);
    std::vector<Handle<Component>> owners;
    for (H* h : handlers)
        owners.emplace_back(dynamic_cast<Component*>(h));
    for (size_t i = 0; i < handlers.size(); ++i) {
        if (!owners[i]) continue; // ended by an earlier handler
        try {
            call(handlers[i]);
        } catch (const std::exception& e) {
            Log::Exception(std::string("Event handler on '") + (alive ? alive->Name() : std::string("?")) +
                           "': " + e.what());
        }
    }
    return !handlers.empty();
}

template <class H> GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* go = root; go; go = go->Parent())
        if (go->ActiveInHierarchy() && CanHandle<H>(go)) return go;
    return nullptr;
}

template <class H, class F> GameObject* ExecuteHierarchy(GameObject* root, F&& call) {
    GameObject* target = GetEventHandler<H>(root);
    if (target) Execute<H>(target, call);
    return target;
}

} // namespace ExecuteEvents
} // namespace Engine::UI
