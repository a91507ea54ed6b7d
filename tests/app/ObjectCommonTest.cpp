/*
 * Checks the helpers that switch, find, relayer and destroy objects in a small tree. Each test
 * starts from the same four objects and calls ObjectCommon or Utils on the root or one of its
 * descendants. Destruction takes effect at the end of a frame, so those tests step the runtime
 * before they look for the final state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "src/app/ObjectCommon.h"
#include "src/app/Utils.h"

namespace {

using Engine::GameObject;

// Notes when its object stops being active.
struct DisableNote : Engine::Component {
    // The journal is only pointed to, so it must outlive each component that may still be
    // disabled.
    explicit DisableNote(std::vector<std::string>* j) : journal(j) {}
    void OnDisable() override { journal->push_back(gameObject()->Name()); }
    std::vector<std::string>* journal;
};

// root ─ a ─ a1
//      └ b
class ObjectCommonTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = GameObject::Create("root");
        // Creation order fixes sibling order: a comes before b, and the expected disable order
        // relies on it.
        a = GameObject::Create("a", root);
        a1 = GameObject::Create("a1", a);
        b = GameObject::Create("b", root);
    }
    std::vector<std::string> journal; // outlives the runtime, whose teardown still disables objects
    Engine::Runtime rt;
    GameObject *root, *a, *a1, *b;
};

TEST_F(ObjectCommonTest, SetActiveGoesDepthFirstSoDescendantsGoBeforeTheirParent) {
    for (GameObject* go : {root, a, a1, b})
        go->AddComponent<DisableNote>(&journal);
    ObjectCommon::SetActive(root, false);
    // Each name appears once. An object switched off by itself is already inactive when its parent
    // follows, so it is not disabled a second time.
    EXPECT_EQ(journal, (std::vector<std::string>{"a1", "a", "b", "root"}));
    for (GameObject* go : {root, a, a1, b})
        EXPECT_FALSE(go->ActiveSelf());

    ObjectCommon::SetActive(root, true);
    // Leaves the given object alone but goes below its direct children, so a1 is switched off as
    // well.
    ObjectCommon::SetChildrenActive(root, false);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(a1->ActiveSelf());
    // A null object is accepted and ignored.
    ObjectCommon::SetActive(nullptr, true);
}

TEST_F(ObjectCommonTest, ChildLookups) {
    EXPECT_EQ(ObjectCommon::GetChild(root->transform(), "a/a1"), a1);
    // The search starts below the given transform. Only the third argument lets the name match the
    // starting object itself, as the next line shows.
    EXPECT_EQ(ObjectCommon::GetChild(root->transform(), "root"), nullptr);
    EXPECT_EQ(ObjectCommon::GetChild(root->transform(), "root", true), root);
    EXPECT_EQ(ObjectCommon::GetChild(root->transform(), ""), nullptr);
    EXPECT_EQ(ObjectCommon::GetChild(nullptr, "a"), nullptr);
    EXPECT_EQ(ObjectCommon::GetDirectChild(root, "b"), b);
    EXPECT_EQ(ObjectCommon::GetDirectChild(root, "a1"), nullptr) << "direct children only";
    EXPECT_EQ(ObjectCommon::GetParentGameObject(a1, "root"), root);
    EXPECT_EQ(ObjectCommon::GetParentGameObject(a1, "a1"), nullptr)
        << "the object itself is not its own ancestor";

    struct Marker : Engine::Component {};
    EXPECT_EQ(ObjectCommon::GetChildComponent<Marker>(root->transform(), "a"), nullptr);
    // The path leads two levels down to a1, so a later lookup on a1 must return this same
    // component.
    Marker* added = ObjectCommon::AddChildComponent<Marker>(root, "a/a1");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(ObjectCommon::AddChildComponent<Marker>(root, "a/a1"), added) << "added only when missing";
    EXPECT_EQ(ObjectCommon::GetChildComponent<Marker>(root->transform(), "a/a1"), added);
    EXPECT_EQ(ObjectCommon::AddChildComponent<Marker>(root, "missing"), nullptr);
    EXPECT_EQ(Framework::Utils::Utils::GetComponent<Marker>(a1), added);
}

TEST_F(ObjectCommonTest, LayersReachInactiveNodesToo) {
    // Switching a off also hides a1 in the hierarchy, so both would be missed by a walk that
    // visits active objects only.
    a->SetActive(false);
    EXPECT_TRUE(ObjectCommon::SetObjAllChildLayer(root, 5));
    for (GameObject* go : {root, a, a1, b})
        EXPECT_EQ(go->Layer(), 5);
    EXPECT_FALSE(ObjectCommon::SetObjAllChildLayer(nullptr, 5));
}

TEST_F(ObjectCommonTest, DestroyChildrenDetachesThemAtOnce) {
    // Handles are taken before the destruction because the raw pointers dangle after the frame,
    // while a handle then tests as false.
    Engine::Handle<GameObject> hA(a), hA1(a1), hB(b);
    ObjectCommon::DestoryChildren(root);
    EXPECT_EQ(root->ChildCount(), 0) << "detached before the end of the frame";
    // The children are switched off as well as detached, so nothing of them stays active for the
    // rest of the frame.
    EXPECT_FALSE(hA->ActiveSelf());
    rt.StepFrames(1);
    EXPECT_FALSE(hA);
    EXPECT_FALSE(hA1);
    EXPECT_FALSE(hB);
    EXPECT_TRUE(Engine::Handle<GameObject>(root));
}

TEST_F(ObjectCommonTest, ClearChildsDestroysEveryChildAtTheEndOfTheFrame) {
    Framework::Utils::Utils::ClearChilds(root->transform());
    // Unlike DestoryChildren, this leaves the children attached until the frame ends, so code that
    // counts them in the same frame still sees both.
    EXPECT_EQ(root->ChildCount(), 2);
    rt.StepFrames(1);
    EXPECT_EQ(root->ChildCount(), 0);
}

} // namespace
