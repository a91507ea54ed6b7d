/*
 * Finds, switches, relayers and destroys objects in the scene tree, answering a null object with
 * null, false or no action. GetChild goes through GetTransChild and so takes paths, while
 * GetDirectChild compares the names of immediate children only. The tree-wide operations recurse
 * once per level.
 */
#include "src/app/ObjectCommon.h"

void ObjectCommon::SetObjActive(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

Engine::Transform* ObjectCommon::GetTransChild(Engine::Transform* trans, std::string_view name,
                                               bool includeSelf) {
    // An empty name finds nothing, even with includeSelf.
    if (!trans || name.empty()) return nullptr;
    // The node itself wins over a child of the same name.
    if (includeSelf && trans->gameObject()->Name() == name) return trans;
    return trans->Find(name);
}

Engine::GameObject* ObjectCommon::GetChild(Engine::Transform* trans, std::string_view name,
                                           bool includeSelf) {
    Engine::Transform* t = GetTransChild(trans, name, includeSelf);
    return t ? t->gameObject() : nullptr;
}

Engine::GameObject* ObjectCommon::GetDirectChild(Engine::GameObject* go, std::string_view name) {
    if (!go) return nullptr;
    // When several children share the name, the first in child order is returned.
    for (int i = 0; i < go->ChildCount(); ++i)
        if (go->GetChild(i)->Name() == name) return go->GetChild(i);
    return nullptr;
}

void ObjectCommon::SetActive(Engine::GameObject* gobj, bool active) {
    if (!gobj) return;
    for (int i = 0; i < gobj->ChildCount(); ++i)
        SetActive(gobj->GetChild(i), active);
    if (gobj->ActiveSelf() != active) gobj->SetActive(active);
}

void ObjectCommon::SetChildrenActive(Engine::GameObject* gobj, bool active) {
    if (!gobj) return;
    for (int i = 0; i < gobj->ChildCount(); ++i)
        SetActive(gobj->GetChild(i), active);
}

bool ObjectCommon::SetObjAllChildLayer(Engine::GameObject* parentObj, int layer) {
    if (!parentObj) return false;
    SetObjectAndChildrenLayer(parentObj, layer);
    return true;
}

void ObjectCommon::SetObjectAndChildrenLayer(Engine::GameObject* gObj, int layer) {
    if (!gObj) return;
    gObj->SetLayer(layer);
    for (int i = 0; i < gObj->ChildCount(); ++i)
        SetObjectAndChildrenLayer(gObj->GetChild(i), layer);
}

void ObjectCommon::DestoryChildren(Engine::GameObject* gobj) {
    if (!gobj) return;
    // Handles are tested before each use below, so a child that is destroyed along the way is
    // skipped.
    std::vector<Engine::Handle<Engine::GameObject>> collected;
    for (int i = 0; i < gobj->ChildCount(); ++i) {
        Engine::GameObject* child = gobj->GetChild(i);
        // Changes only the child's own children, so the index into gobj's list stays valid.
        DestoryChildren(child);
        collected.emplace_back(child);
    }
    // Detaching waits until all children are collected. Done inside the indexed loop, removing A
    // from A, B, C would move B to index 0 while i goes on to 1, and B would be missed. It also
    // takes the children out of gobj before the first Destroy call.
    for (auto& child : collected)
        if (child) child->SetParent(nullptr);
    for (auto& child : collected) {
        if (!child) continue;
        child->SetActive(false);
        Engine::Object::Destroy(child.Get());
    }
}

Engine::GameObject* ObjectCommon::GetParentGameObject(Engine::GameObject* childObj, std::string_view name) {
    if (!childObj) return nullptr;
    for (Engine::GameObject* p = childObj->Parent(); p; p = p->Parent())
        if (p->Name() == name) return p;
    return nullptr;
}
