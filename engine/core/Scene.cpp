/*
 * Owns the root objects of a scene and controls their order. Roots enter and leave as unique_ptr,
 * so ownership passes cleanly between a scene and its caller, and the raw pointers handed out stay
 * borrowed. Teardown goes from newest to oldest and allows for hooks that change the list
 * meanwhile.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

Scene::Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}

Scene::~Scene() { m_roots.clear(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    for (const auto& r : m_roots) out.push_back(r.get());
    return out;
}

GameObject* Scene::internal_AddRoot(std::unique_ptr<GameObject> go, int index) {
    GameObject* raw = go.get();
    raw->internal_SetScene(this);
    // A negative index, or one at or past the end, appends.
    if (index < 0 || index >= static_cast<int>(m_roots.size()))
        m_roots.push_back(std::move(go));
    else
        m_roots.insert(m_roots.begin() + index, std::move(go));
    return raw;
}

std::unique_ptr<GameObject> Scene::internal_ReleaseRoot(GameObject* go) {
    // Searched from the back: teardown releases the newest roots first.
    auto rit = std::find_if(m_roots.rbegin(), m_roots.rend(), [go](const auto& p) { return p.get() == go; });
    if (rit == m_roots.rend()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*rit);
    // base() of a reverse iterator points one element further on, so step once before converting
    // to erase the element that was found.
    m_roots.erase(std::next(rit).base());
    return out;
}

int Scene::internal_RootIndex(const GameObject* go) const {
    for (size_t i = 0; i < m_roots.size(); ++i)
        if (m_roots[i].get() == go) return static_cast<int>(i);
    return -1;
}

void Scene::internal_MoveRoot(GameObject* go, int index) {
    // The index counts after removal: moving A to 1 in [A, B, C] gives [B, A, C]. An object that
    // is not a root here is left alone.
    auto owned = internal_ReleaseRoot(go);
    if (owned) internal_AddRoot(std::move(owned), index);
}

// The final loop ends only because destroying a root also takes it out of m_roots.
void Scene::internal_DestroyAll() {
    // Hooks may create or destroy other roots, so walk a snapshot of handles.
    std::vector<Handle<GameObject>> roots;
    for (const auto& r : m_roots) roots.emplace_back(r.get());
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (*it) Object::DestroyImmediate(it->Get());
    // Anything created by OnDestroy hooks into this scene goes too.
    while (!m_roots.empty()) Object::DestroyImmediate(m_roots.back().get());
    m_loaded = false;
}

// Both paths empty the scene at once instead of waiting for the end of the frame; the Scene object
// itself remains with its owner.
void Scene::RequestDestroy() { DestroyNow(); }
void Scene::DestroyNow() { internal_DestroyAll(); }

} // namespace Engine
