/*
 * Walks trees of game objects, parent before children, and hands each one to a callback that
 * decides whether to go deeper. Both public overloads end in the same recursive Walk, so an
 * inactive or destroy-pending object hides its whole subtree either way.
 */
#include "engine/render/SceneWalk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {
void Walk(GameObject* go, const std::function<bool(GameObject*)>& visit) {
    if (!go->ActiveInHierarchy() || go->IsDestroyPending()) return;
    if (!visit(go)) return;
    // Children may be added while visiting; index loop keeps iterators valid.
    for (int i = 0; i < go->ChildCount(); ++i)
        Walk(go->GetChild(i), visit);
}
} // namespace

void ForEachActiveObject(GameObject* root, const std::function<bool(GameObject*)>& visit) {
    if (root) Walk(root, visit);
}

void ForEachActiveObject(const std::function<bool(GameObject*)>& visit) {
    Runtime* rt = Runtime::Current();
    if (!rt) return;
    auto walkScene = [&](Scene* s) {
        if (!s) return;
        for (GameObject* root : s->GetRootGameObjects())
            Walk(root, visit);
    };
    for (const auto& s : rt->Scenes())
        walkScene(s.get());
    // Persistent objects are visited last, after those of the listed scenes.
    walkScene(rt->PersistentScene());
}

} // namespace Engine
