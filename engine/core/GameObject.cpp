/*
 * Builds, moves, searches and tears down the nodes of the scene tree. A node is owned by a
 * unique_ptr held either in its parent's child list or in a scene's root list, and reparenting
 * passes that pointer from one to the other. Activation changes flow down from SetActive or a new
 * parent through PropagateActive, which runs the component hooks. Teardown first runs the destroy
 * hooks over the whole subtree and then drops the owning pointer. Hooks may change the tree or end
 * objects, so the walks that call them hold handles, not raw pointers.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Engine {

GameObject::GameObject(std::string name) : m_name(std::move(name)) {
    auto t = std::make_unique<Transform>();
    m_transform = t.get();
    t->internal_Attach(this);
    // Pushed directly instead of through AddComponent, so no awake hook runs during construction.
    // The transform thereby takes slot 0, which ReplaceTransform relies on.
    m_components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children go first, while this object's transform and other components still exist; the
    // implicit member destruction would run the other way round, components before children.
    m_children.clear();
    m_components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto go = std::make_unique<GameObject>(std::move(name));
    if (parent) {
        GameObject* raw = go.get();
        parent->internal_AdoptChild(std::move(go));
        return raw;
    }
    Runtime* rt = Runtime::Current();
    Scene* scene = rt ? rt->ActiveScene() : nullptr;
    // Without a scene nobody can own the new root, so the local unique_ptr frees it on return and
    // the caller gets null.
    if (!scene) {
        Log::Error("GameObject::Create without an active scene");
        return nullptr;
    }
    return scene->internal_AddRoot(std::move(go));
}

namespace {
GameObject* FindActiveByName(GameObject* go, std::string_view name) {
    // An inactive object hides its whole subtree, since nothing below it can be active in the
    // hierarchy. Matching is depth first, parent before children.
    if (!go->ActiveInHierarchy()) return nullptr;
    if (go->Name() == name) return go;
    for (const auto& c : go->Children())
        if (GameObject* f = FindActiveByName(c.get(), name)) return f;
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(std::string_view name) {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    std::vector<Scene*> scenes;
    for (const auto& s : rt->Scenes()) scenes.push_back(s.get());
    scenes.push_back(rt->PersistentScene());
    const bool isPath = name.find('/') != std::string_view::npos;
    std::string_view first = name, rest;
    if (isPath) {
        if (!first.empty() && first[0] == '/') first.remove_prefix(1);
        size_t slash = first.find('/');
        // Splits off the root's name: "/bg/panel/tip" gives first "bg" and rest "panel/tip", while
        // "/bg" leaves rest empty and so means the root itself.
        rest = slash == std::string_view::npos ? std::string_view{} : first.substr(slash + 1);
        first = first.substr(0, slash);
    }
    for (Scene* s : scenes) {
        if (!s) continue;
        for (GameObject* root : s->GetRootGameObjects()) {
            if (isPath) {
                if (root->Name() != first || !root->ActiveInHierarchy()) continue;
                GameObject* f = rest.empty() ? root : root->FindChild(rest);
                // FindChild also walks through inactive objects, so the result is tested here; an
                // inactive object along the path makes this flag false too.
                if (f && f->ActiveInHierarchy()) return f;
            } else if (GameObject* f = FindActiveByName(root, name)) {
                return f;
            }
        }
    }
    return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    Runtime* rt = Runtime::Current();
    if (!go || !rt) return;
    if (go->m_parent) Log::Warning("DontDestroyOnLoad only works for root GameObjects; keeping the root of '" +
                                   go->m_name + "'");
    GameObject* root = go->Root();
    Scene* persistent = rt->PersistentScene();
    // A root already in the persistent scene, or one that belongs to no scene, is left where it
    // is.
    if (root->m_scene == persistent || !root->m_scene) return;
    auto owned = root->m_scene->internal_ReleaseRoot(root);
    if (owned) persistent->internal_AddRoot(std::move(owned));
}

bool GameObject::IsPersistent() const {
    Runtime* rt = Runtime::Current();
    return rt && GetScene() == rt->PersistentScene();
}

// Only a root carries a scene pointer, because internal_AdoptChild clears it on children, so the
// answer is read at the top of the parent chain.
Scene* GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->m_parent) root = root->m_parent;
    return root->m_scene;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(m_children.size())) return nullptr;
    return m_children[index].get();
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    bool parentActive = m_parent ? m_parent->m_activeInHierarchy : true;
    // The effective state needs both flags. Under an inactive parent, SetActive(true) gives false
    // && true = false, equal to the current state, so no hook runs; the stored m_activeSelf takes
    // effect when the parent is activated.
    bool now = parentActive && active;
    if (now != m_activeInHierarchy) PropagateActive(now);
}

void GameObject::internal_ParentActiveChanged(bool parentActive) {
    bool now = parentActive && m_activeSelf;
    if (now != m_activeInHierarchy) PropagateActive(now);
}

void GameObject::PropagateActive(bool active) {
    // Once teardown has begun, the destroy hooks own the state changes, so an activation requested
    // from inside a hook is dropped.
    if (m_destroying) return;
    Handle<GameObject> self(this);
    m_activeInHierarchy = active;
    // Hooks can add or remove components, so walk by index with handles.
    std::vector<Handle<Component>> comps;
    for (const auto& c : m_components) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c || c->internal_DestroyCalled()) continue;
        if (active) {
            if (!c->internal_Awoken()) c->internal_RunAwake();
            // Awake may have ended the component, ended this object or switched it off again, so
            // all of that is checked again before enabling. The handle h must be tested before c
            // is touched.
            if (h && c->Enabled() && self && m_activeInHierarchy) c->internal_SetActiveAndEnabled(true);
        } else {
            c->internal_SetActiveAndEnabled(false);
        }
        if (!self) return;
    }
    std::vector<Handle<GameObject>> kids;
    for (const auto& ch : m_children) kids.emplace_back(ch.get());
    for (auto& k : kids)
        if (k && self) k->internal_ParentActiveChanged(m_activeInHierarchy);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // A cycle would cut the subtree off from its scene and make the loops that climb m_parent run
    // forever.
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("SetParent would make '" + m_name + "' its own ancestor");
        return;
    }
    // The world pose has to be read while the old parent is still linked, as detaching changes
    // what the local values are relative to.
    Vector3 worldPos = m_transform->Position();
    Quaternion worldRot = m_transform->Rotation();
    Vector3 worldScale = m_transform->LossyScale();

    std::unique_ptr<GameObject> owned;
    if (m_parent) {
        owned = m_parent->internal_DetachChild(this);
    } else if (m_scene) {
        owned = m_scene->internal_ReleaseRoot(this);
    }
    // From here the local unique_ptr is the sole owner until a new parent or scene takes it.
    if (!owned) return;
    Scene* scene = GetScene();
    if (parent) {
        parent->internal_AdoptChild(std::move(owned));
    } else {
        Runtime* rt = Runtime::Current();
        Scene* target = scene ? scene : (rt ? rt->ActiveScene() : nullptr);
        m_parent = nullptr;
        target->internal_AddRoot(std::move(owned));
        // A root has no parent to hold it back, so the parent side counts as active and
        // m_activeSelf alone decides.
        internal_ParentActiveChanged(true);
    }
    if (worldPositionStays) {
        m_transform->SetPosition(worldPos);
        m_transform->SetRotation(worldRot);
        Vector3 parentScale = parent ? parent->transform()->LossyScale() : Vector3::One();
        // The local scale is world scale over parent scale, per axis: world 2 under a parent of 4
        // gives 0.5. A zero parent scale keeps the world value instead of dividing by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        m_transform->SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                    div(worldScale.z, parentScale.z)});
    }
    m_transform->OnTransformParentChanged();
}

// Hands ownership to the caller, who must store the pointer or let it free the child; null means
// the object was not a child here.
std::unique_ptr<GameObject> GameObject::internal_DetachChild(GameObject* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(), [child](const auto& p) { return p.get() == child; });
    if (it == m_children.end()) return nullptr;
    auto out = std::move(*it);
    m_children.erase(it);
    out->m_parent = nullptr;
    if (!m_destroying) m_transform->OnTransformChildrenChanged();
    return out;
}

void GameObject::internal_AdoptChild(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    raw->m_parent = this;
    // Children find their scene through the root, so a former root must not keep a stale pointer
    // of its own.
    raw->m_scene = nullptr;
    if (index < 0 || index >= static_cast<int>(m_children.size()))
        m_children.push_back(std::move(child));
    else
        m_children.insert(m_children.begin() + index, std::move(child));
    // Runs after the child is linked and stored, so hooks fired by the change see the final
    // hierarchy.
    raw->internal_ParentActiveChanged(m_activeInHierarchy);
    if (!m_destroying) m_transform->OnTransformChildrenChanged();
}

int GameObject::GetSiblingIndex() const {
    if (m_parent) {
        for (size_t i = 0; i < m_parent->m_children.size(); ++i)
            if (m_parent->m_children[i].get() == this) return static_cast<int>(i);
        return 0;
    }
    return m_scene ? std::max(0, m_scene->internal_RootIndex(this)) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (m_parent) {
        auto& kids = m_parent->m_children;
        int cur = GetSiblingIndex();
        // The list holds at least this object, so the upper bound is never below zero.
        index = std::clamp(index, 0, static_cast<int>(kids.size()) - 1);
        if (cur == index) return;
        auto owned = std::move(kids[cur]);
        kids.erase(kids.begin() + cur);
        // The index is the final position, counted after removal: moving A to 2 in A B C D leaves
        // B C D, then gives B C A D.
        kids.insert(kids.begin() + index, std::move(owned));
        m_parent->m_transform->OnTransformChildrenChanged();
    } else if (m_scene) {
        m_scene->internal_MoveRoot(this, std::max(0, index));
    }
}

// The root case calls the scene directly with -1, because SetSiblingIndex would raise a negative
// index to 0.
void GameObject::SetAsLastSibling() {
    if (m_parent)
        SetSiblingIndex(static_cast<int>(m_parent->m_children.size()) - 1);
    else if (m_scene)
        m_scene->internal_MoveRoot(this, -1);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "bg//tip" equals "bg/tip", and an empty path returns this
        // object. With duplicate names the first match is taken, with no going back to try its
        // siblings.
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (const auto& c : cur->m_children)
            if (c->m_name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = this; p; p = p->m_parent)
        if (p == ancestor) return true;
    return false;
}

GameObject* GameObject::Root() {
    GameObject* r = this;
    while (r->m_parent) r = r->m_parent;
    return r;
}

std::string GameObject::Path() const {
    if (!m_parent) return m_name;
    return m_parent->Path() + "/" + m_name;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->internal_Attach(this);
    m_components.push_back(std::move(component));
    if (m_activeInHierarchy && !m_destroying) {
        // Awake can destroy the component it runs on, so the handle guards the later reads through
        // raw. In an inactive object awake waits until PropagateActive activates it.
        Handle<Component> h(raw);
        raw->internal_RunAwake();
        if (h && raw->Enabled() && m_activeInHierarchy && !raw->internal_DestroyCalled())
            raw->internal_SetActiveAndEnabled(true);
    }
    return raw;
}

Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    if (!transform) return m_transform;
    // The old transform may be registered with the runtime (enabled by an activation); it must leave
    // the frame lists before it is freed.
    if (m_transform->IsActiveAndEnabled()) m_transform->internal_SetActiveAndEnabled(false);
    // The old transform must still be alive for this copy; the assignment to slot 0 below frees
    // it, after which m_transform is repointed.
    transform->CopyFrom(*m_transform);
    transform->internal_Attach(this);
    Transform* raw = transform.get();
    m_components[0] = std::move(transform);
    m_transform = raw;
    if (m_activeInHierarchy) {
        raw->internal_RunAwake();
        if (raw->Enabled()) raw->internal_SetActiveAndEnabled(true);
    }
    return raw;
}

std::unique_ptr<Component> GameObject::internal_RemoveComponent(Component* c) {
    auto it = std::find_if(m_components.begin(), m_components.end(), [c](const auto& p) { return p.get() == c; });
    if (it == m_components.end()) return nullptr;
    auto out = std::move(*it);
    m_components.erase(it);
    return out;
}

void GameObject::NotifyDisableTree() {
    // OnDisable and OnDestroy for the whole subtree, parents first.
    m_destroying = true;
    std::vector<Handle<Component>> comps;
    for (const auto& c : m_components) comps.emplace_back(c.get());
    for (auto& h : comps)
        if (h) h->internal_RunDestroy();
    m_activeInHierarchy = false;
    // Collected after the component hooks, so children that those hooks added or removed are
    // accounted for.
    std::vector<Handle<GameObject>> kids;
    for (const auto& ch : m_children) kids.emplace_back(ch.get());
    for (auto& k : kids)
        if (k && !k->m_destroying) k->NotifyDisableTree();
}

void GameObject::internal_DestroyTree() { NotifyDisableTree(); }

void GameObject::RequestDestroy() {
    // Object::Destroy tests this flag, so repeated calls queue the object once. Without a runtime
    // there is no queue, and destruction happens on the spot.
    m_destroyPending = true;
    if (Runtime* rt = Runtime::Current())
        rt->QueueDestroy(this);
    else
        DestroyNow();
}

void GameObject::DestroyNow() {
    // Already on its way out: whoever started that frees it.
    if (m_destroying) return;
    Handle<GameObject> self(this);
    m_destroyPending = true;
    NotifyDisableTree();
    // A hook may have freed this object already, in which case its members can no longer be read.
    if (!self) return;
    // Free the subtree: the owner drops its unique_ptr.
    if (m_parent) {
        // The local owner dies at the end of this block and deletes this object, so no member may
        // be used afterwards.
        auto owned = m_parent->internal_DetachChild(this);
    } else if (m_scene) {
        auto owned = m_scene->internal_ReleaseRoot(this);
    }
}

} // namespace Engine
