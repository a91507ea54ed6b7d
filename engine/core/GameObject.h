/*
 * Declares the scene-tree node and defines its component queries, which are templates and so must
 * be visible to callers. A lookup goes through a node's component list with FastCast and skips
 * components waiting for destruction; the child and parent variants repeat that lookup down or up
 * the tree. Returned pointers are non-owning, since the node's two unique_ptr vectors own its
 * components and children. Methods prefixed internal_ pass ownership or activation between nodes
 * and scenes, and leave it to the caller to keep both sides consistent.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FastCast.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Engine {

class Component;
class Transform;
class Scene;

// A node of the scene tree: a name, an active flag, a layer, a transform, components and children.
// Scenes own their root objects and objects own their children and components.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // Creates a root object in the active scene (or under `parent`).
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // First active object with this name in any loaded scene; a name with '/' is a path from a root.
    static GameObject* Find(std::string_view name);
    // Moves the object's root into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* go);
    bool IsPersistent() const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    // The object's own switch, which can be true while an inactive ancestor keeps
    // ActiveInHierarchy false.
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return m_transform; }
    Transform* GetTransform() const { return m_transform; }
    Scene* GetScene() const;

    // Hierarchy.
    GameObject* Parent() const { return m_parent; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    GameObject* GetChild(int index) const;
    // The reference is to the live list, so adding, removing or reordering children while
    // iterating over it invalidates the iteration.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_children; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Direct child by name, or a slash path of names ("bg/GoalTip"); inactive children included.
    GameObject* FindChild(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;
    GameObject* Root();
    std::string Path() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Swaps in a transform of a derived kind (the UI's rect transform), keeping position and hierarchy.
    Transform* ReplaceTransform(std::unique_ptr<Transform> transform);

    // Runtime side.
    void internal_SetScene(Scene* scene) { m_scene = scene; }
    // Returns the raw field, which is null on a child; GetScene climbs to the root and works for
    // both.
    Scene* internal_Scene() const { return m_scene; }
    // Takes the component out of the list without running its hooks and gives ownership to the
    // caller; null if it is not attached here.
    std::unique_ptr<Component> internal_RemoveComponent(Component* c);
    void internal_DestroyTree();
    std::unique_ptr<GameObject> internal_DetachChild(GameObject* child);
    // An index below 0 or past the end appends, so the default adds the child last.
    void internal_AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    void internal_ParentActiveChanged(bool parentActive);

protected:
    void RequestDestroy() override;
    // Runs the destroy hooks and frees the object before returning, unless a teardown is already
    // under way.
    void DestroyNow() override;

private:
    void PropagateActive(bool active);
    void NotifyDisableTree();
    template <class T>
    static void CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out);

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    // Cached result of m_activeSelf combined with all ancestors. It starts true, so a component
    // added to a fresh object wakes at once.
    bool m_activeInHierarchy = true;
    // Set at the start of teardown and not cleared again; it blocks activation and transform
    // notifications.
    bool m_destroying = false;
    // Non-owning back pointer, null for a root; the parent's m_children holds the owner.
    GameObject* m_parent = nullptr;
    // Set on roots; a child keeps null here.
    Scene* m_scene = nullptr;
    // Shortcut to the object in m_components[0], so both must change together, as in
    // ReplaceTransform.
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    // T cannot be deduced from this argument, so the call resolves to the non-template overload,
    // which attaches the component and runs its hooks.
    AddComponent(std::move(c));
    return raw;
}

// Returns the first match in the order components were added, with the transform in front, so T
// may also be a base class.
template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components)
        if (auto* t = FastCast<T>(c.get()); t && !c->IsDestroyPending()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components)
        if (auto* t = FastCast<T>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out) {
    // Stops at an inactive object without visiting its children, which are inactive in the
    // hierarchy as well.
    if (!includeInactive && !go->ActiveInHierarchy()) return;
    for (T* t : go->GetComponents<T>()) out.push_back(t);
    for (const auto& child : go->m_children) CollectInChildren(child.get(), includeInactive, out);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(this, includeInactive, out);
    return out;
}

// Depth first: this object's own components win over those below, and an earlier child's whole
// subtree is searched before the next child.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || ActiveInHierarchy())
        if (T* t = GetComponent<T>()) return t;
    for (const auto& child : m_children)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// The search starts at this object itself, then climbs, and ignores active state.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->m_parent)
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
}

// Defined here because the body needs the complete GameObject class; an unattached component gets
// null.
template <class T>
T* Component::GetComponent() const {
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}

} // namespace Engine
