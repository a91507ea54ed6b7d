/*
 * Creates object trees from templates or from live objects, keeping each tree inactive until it is
 * complete. A template is measured first, then built by TemplateBuilder, its references are
 * resolved, and the result is attached and activated. A live object is cloned in two passes: the
 * first creates the objects and components and records which copy belongs to which original, the
 * second copies fields using that record. Problems are gathered during the work and published at
 * the end in a list kept per thread.
 */
#include "engine/templates/Instantiate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TemplateLimits.h"
#include "engine/templates/TemplateMeasure.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// One list per thread, so instantiations on different threads do not mix their messages.
// LastInstantiateErrors returns a reference to it, so its contents change with the next
// instantiation on that thread.
std::vector<std::string>& Errors() {
    static thread_local std::vector<std::string> errors;
    return errors;
}

// Replaces the list and does not add to it, so a run without problems clears the messages of the
// one before.
void Report(const std::vector<std::string>& errors) {
    Errors() = errors;
    for (const auto& e : errors)
        Log::Error(e);
}

// Templates may come from downloads: what one would make is measured first, and nothing is built when it
// includes itself, nests too deep or would make more objects than the node budget allows.
bool Buildable(const Template& t) {
    TemplateMeasure measure = MeasureTemplate(t, Assets::Source(), TemplateLimits::NodeBudget());
    if (measure.Buildable()) return true;
    // Each problem is worded with the template's source and node, so a refusal caused inside a
    // nested template can be traced.
    std::vector<std::string> errors;
    for (const auto& p : measure.problems)
        errors.push_back("Template '" + t.Source() + "' refused, node '" + p.node + "': " + p.message);
    Report(errors);
    return false;
}

void Attach(std::unique_ptr<GameObject> owned, GameObject* parent) {
    // Taken before the move, which leaves `owned` empty.
    GameObject* raw = owned.get();
    if (parent) {
        parent->internal_AdoptChild(std::move(owned));
        raw->transform()->OnTransformParentChanged();
        return;
    }
    Runtime* rt = Runtime::Current();
    Scene* scene = rt ? rt->ActiveScene() : nullptr;
    if (!scene) {
        Log::Error("Instantiate without an active scene");
        return;
    }
    scene->internal_AddRoot(std::move(owned));
}

// First pass of a clone: makes a node, its components and, by recursion, its children, but copies
// no component fields. The returned owner is set just for the root; with a parent the result is
// null and `made` is the way to reach the new object.
std::unique_ptr<GameObject> CloneNode(const GameObject& src, GameObject* parent, CloneContext& map,
                                      std::vector<std::pair<const Component*, Component*>>& pairs,
                                      std::vector<std::string>& errors, GameObject*& made) {
    std::unique_ptr<GameObject> owned;
    GameObject* go;
    if (parent) {
        go = GameObject::Create(src.Name(), parent);
    } else {
        owned = std::make_unique<GameObject>(src.Name());
        go = owned.get();
        // An inactive root keeps the whole copy asleep while components are added and children get
        // their active flags. The caller restores the root's own flag at the end.
        go->SetActive(false);
    }
    made = go;
    go->SetLayer(src.Layer());
    go->SetTag(src.Tag());
    if (auto* srcRect = dynamic_cast<const UI::RectTransform*>(src.transform())) {
        // The rectangle transform is put in place before the mapping below reads go->transform(),
        // so the map records the transform the copy really ends up with.
        UI::RectTransform* rt = UI::RectTransform::Ensure(go);
        rt->CopyFrom(*srcRect);
        rt->ForceUpdateRectTransforms();
    } else {
        go->transform()->CopyFrom(*src.transform());
    }
    // Object and transform are mapped separately, because a field may refer to either.
    map.Map(&src, go);
    map.Map(src.transform(), go->transform());
    auto& registry = ComponentRegistry::Instance();
    const auto& comps = src.Components();
    // Starts at 1 and passes over the first entry; the transform has been copied and mapped above.
    for (size_t i = 1; i < comps.size(); ++i) {
        const Component* c = comps[i].get();
        if (c->IsDestroyPending()) continue;
        // Looks up the exact runtime type, so a class derived from a registered component needs
        // its own registration.
        const ComponentType* type = registry.Find(std::type_index(typeid(*c)));
        if (!type || !type->create) {
            errors.push_back("Clone of '" + src.Path() + "': component " + detail::TypeName(typeid(*c)) +
                             " is not registered and was left out");
            continue;
        }
        Component* copy = go->AddComponent(type->create());
        copy->SetEnabled(c->Enabled());
        map.Map(c, copy);
        // Only registered components get this far, which the second pass relies on.
        pairs.push_back({c, copy});
    }
    for (const auto& child : src.Children()) {
        if (child->IsDestroyPending()) continue;
        GameObject* childCopy = nullptr;
        CloneNode(*child, go, map, pairs, errors, childCopy);
        // Set after the child's subtree is finished. The root above is still inactive, so this
        // stores the flag without waking the child.
        childCopy->SetActive(child->ActiveSelf());
    }
    return owned;
}
} // namespace

const std::vector<std::string>& LastInstantiateErrors() {
    return Errors();
}

GameObject* Instantiate(const Template& t, GameObject* parent, bool worldPositionStays) {
    if (!Buildable(t)) return nullptr;
    TemplateBuilder builder(Assets::Source());
    TemplateLoadContext::Scope scope{nullptr, t.Source(), {}, {}};
    std::unique_ptr<GameObject> owned;
    GameObject* root = builder.BuildRoot(t.Root(), parent, owned, scope);
    // Must come after the whole tree is built, as a path may name an object created later than the
    // field that refers to it, and before activation, so Awake finds the references filled.
    builder.Context().Resolve(scope);
    root->SetName(root->Name() + "(Clone)");
    // Remembers the placement written in the template. With worldPositionStays these numbers are
    // used as world values: position (1, 0, 0) under an unrotated, unscaled parent at (10, 0, 0)
    // ends up at world (1, 0, 0), and without the flag at (11, 0, 0).
    Vector3 localPos = root->transform()->LocalPosition();
    Quaternion localRot = root->transform()->LocalRotation();
    Attach(std::move(owned), parent);
    if (parent && worldPositionStays) {
        root->transform()->SetPosition(localPos);
        root->transform()->SetRotation(localRot);
    }
    if (builder.RootActive()) root->SetActive(true);
    // Comes after activation, so if an Awake instantiated something else, this call's problems are
    // the ones left in the list.
    Report(builder.Errors());
    return root;
}

GameObject* Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    CloneContext map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::vector<std::string> errors;
    GameObject* root = nullptr;
    std::unique_ptr<GameObject> owned = CloneNode(original, nullptr, map, pairs, errors, root);
    auto& registry = ComponentRegistry::Instance();
    // Runs when all copies are mapped, so a field can refer to a component anywhere in the tree.
    // The lookup needs no null check because pairs holds registered types alone.
    for (auto& [from, to] : pairs)
        registry.Find(std::type_index(typeid(*from)))->fields.CopyObject(from, to, map);
    root->SetName(original.Name() + "(Clone)");
    Attach(std::move(owned), parent);
    // The transform was copied with its local values. Without a parent those would misplace the
    // copy: an original at local (1, 0, 0) under a plain parent at (5, 0, 0) has to appear at (6,
    // 0, 0).
    if (!parent || worldPositionStays) {
        root->transform()->SetPosition(original.transform()->Position());
        root->transform()->SetRotation(original.transform()->Rotation());
    }
    if (original.ActiveSelf()) root->SetActive(true);
    Report(errors);
    return root;
}

GameObject* InstantiateTemplate(std::string_view path, GameObject* parent) {
    auto t = Assets::Load<Template>(path);
    if (!t) {
        // Instantiate is not reached on this path, so the list is replaced here; otherwise it
        // would still show an earlier run.
        Errors() = {"Template '" + std::string(path) + "' not found"};
        Log::Error(Errors().back());
        return nullptr;
    }
    return Instantiate(*t, parent);
}

void InstantiateScene(const Template& t, Scene& scene) {
    if (!Buildable(t)) return;
    TemplateBuilder builder(Assets::Source());
    // A temporary inactive parent: everything is built beneath it, so nothing wakes before the
    // references are resolved.
    auto holder = std::make_unique<GameObject>("scene");
    holder->SetActive(false);
    TemplateLoadContext::Scope scope{holder.get(), t.Source(), {}, {}};
    if (t.IsScene()) {
        for (const auto& child : t.Root().children)
            builder.BuildChild(child, holder.get(), child.name, scope);
    } else {
        // The holder is not part of a template with a single root, so paths must not start from
        // it; the node is passed with scopeRoot set instead.
        scope.root = nullptr;
        builder.BuildChild(t.Root(), holder.get(), t.Root().name, scope, /*scopeRoot=*/true);
    }
    builder.Context().Resolve(scope);
    while (holder->ChildCount() > 0) {
        // Detaching shortens the child list, so index 0 is the next one each time and the written
        // order is kept.
        GameObject* child = holder->GetChild(0);
        auto owned = holder->internal_DetachChild(child);
        scene.internal_AddRoot(std::move(owned));
        child->transform()->OnTransformParentChanged();
        // Called once the child belongs to the scene, since it was built under an inactive holder
        // and has to learn that this no longer holds it back.
        child->internal_ParentActiveChanged(true);
    }
    Report(builder.Errors());
}

void RegisterTemplateScene(std::string sceneName, std::string templatePath) {
    // The path is captured by value and the template is loaded when the scene is built, not when
    // it is registered. If it is missing then, the scene gets no objects.
    SceneManager::RegisterScene(std::move(sceneName), [templatePath](Scene& scene) {
        auto t = Assets::Load<Template>(templatePath);
        if (!t) {
            Log::Error("Scene template '" + templatePath + "' not found");
            return;
        }
        InstantiateScene(*t, scene);
    });
}

} // namespace Engine
