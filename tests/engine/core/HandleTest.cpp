/*
 * Checks that handles turn empty when their object ends, and that the object tree keeps its order,
 * paths and positions through changes. Each test creates a Runtime first and makes its objects
 * inside it. Objects are destroyed either at once or at the end of a stepped frame, and the
 * handles are tested on both sides of that moment.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

using namespace Engine;

namespace {

TEST(Handle, TestsEmptyOnlyAfterEndOfFrameDestruction) {
    Runtime rt;
    GameObject* go = GameObject::Create("doomed");
    Handle<GameObject> h(go);
    Handle<Transform> ht(go->transform());
    Object::Destroy(go);
    EXPECT_TRUE(h) << "Destroy is deferred; the object lives until the end of the frame";
    rt.StepFrames(1);
    EXPECT_FALSE(h);
    // The transform goes with its object, so its handle empties in the same frame.
    EXPECT_FALSE(ht);
    EXPECT_TRUE(h.WasDestroyed());
    EXPECT_EQ(h.Get(), nullptr);
}

TEST(Handle, ChildrenAndComponentsEndWithTheirRoot) {
    Runtime rt;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    struct Marker : Component {};
    Handle<Marker> m(child->AddComponent<Marker>());
    Handle<GameObject> c(child);
    Object::DestroyImmediate(root);
    EXPECT_FALSE(c);
    EXPECT_FALSE(m);
}

TEST(Handle, EmptyAndConvertedHandles) {
    Runtime rt;
    Handle<GameObject> none;
    EXPECT_FALSE(none);
    // A handle that was never set is empty too; WasDestroyed tells the two cases apart.
    EXPECT_FALSE(none.WasDestroyed());
    struct Marker : Component {};
    GameObject* go = GameObject::Create("x");
    Handle<Marker> m(go->AddComponent<Marker>());
    Handle<Component> asBase = m;
    EXPECT_EQ(asBase.Get(), m.Get());
    EXPECT_TRUE(HandleCast<Marker>(asBase));
    // A cast to a type the component does not have gives an empty handle.
    EXPECT_FALSE(HandleCast<Transform>(asBase));
}

TEST(Hierarchy, FindChildBySlashPathAndReparent) {
    Runtime rt;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", b);
    c->SetActive(false);
    EXPECT_EQ(a->FindChild("b/c"), c) << "inactive children are still found by path";
    EXPECT_EQ(a->FindChild("b/x"), nullptr);
    EXPECT_EQ(GameObject::Find("a/b"), b);
    EXPECT_EQ(GameObject::Find("c"), nullptr) << "Find skips inactive objects";

    a->transform()->SetLocalPosition({10, 0, 0});
    b->transform()->SetLocalPosition({5, 0, 0});
    EXPECT_FLOAT_EQ(c->transform()->Position().x, 15);
    // The world x is 10 + 5 = 15 under the parents. With true, the local position is recomputed so
    // that it stays 15 at the root.
    c->SetParent(nullptr, true);
    EXPECT_EQ(c->Parent(), nullptr);
    EXPECT_FLOAT_EQ(c->transform()->Position().x, 15) << "world position kept";
    EXPECT_EQ(b->ChildCount(), 0);
}

TEST(Hierarchy, SiblingOrder) {
    Runtime rt;
    GameObject* p = GameObject::Create("p");
    GameObject* x = GameObject::Create("x", p);
    GameObject* y = GameObject::Create("y", p);
    GameObject* z = GameObject::Create("z", p);
    z->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), z);
    x->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(2), x);
    // The order goes from x, y, z to z, x, y and then to z, y, x, which leaves y at index 1
    // without having been moved itself.
    EXPECT_EQ(y->GetSiblingIndex(), 1);
}

TEST(Hierarchy, RefusesCycles) {
    Runtime rt;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    // Detached first, since a could not go under b while b is still its child.
    b->SetParent(nullptr);
    a->SetParent(b);
    b->SetParent(a); // would make a cycle: refused
    EXPECT_EQ(a->Parent(), b);
    EXPECT_EQ(b->Parent(), nullptr);
}

} // namespace
