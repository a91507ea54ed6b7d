/*
 * Checks how three kinds of singleton base create, keep and give up their instance.
 * D_MonoSingleton makes its own object on the first Inst() call, S_MonoSingleton adopts a
 * component that was placed on an object, and S_Destroy_MonoSingleton does the same but ends with
 * its scene. Each fixture test has its own Runtime, and because destruction and first updates
 * happen during a frame, tests step frames before checking those effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/app/D_MonoSingleton.h"
#include "src/app/S_Destroy_MonoSingleton.h"
#include "src/app/S_MonoSingleton.h"

// Stand-ins named like the game's managers, so the object names can be checked as the game shows them.
namespace Framework::Asset {
class Res : public D_MonoSingleton<Res> {
public:
    // Kept per object, so the counts show that one and the same instance was woken and started
    // once.
    int awakes = 0;
    int starts = 0;

protected:
    void OnAwake() override { ++awakes; }
    void OnStart() override { ++starts; }
};
} // namespace Framework::Asset

class PlainManager : public D_MonoSingleton<PlainManager> {};

namespace Outer {
// Gives a type name with both a namespace and a template argument, to check how each appears in
// the object name.
template <class T> class Box : public D_MonoSingleton<Box<T>> {};
} // namespace Outer

namespace {

using Framework::Asset::Res;
using namespace Engine;

// Counts hooks per instance; the scene-placed singletons of these tests.
class PlacedManager : public S_MonoSingleton<PlacedManager> {
public:
    // One count shared by the whole class, so a hook run by a second copy would show up even after
    // that copy is gone. It outlives a test, which is why SetUp sets it to zero.
    static inline int awakes = 0;

protected:
    void OnAwake() override { ++awakes; }
};

// Declares its own first-update hook: the base's call of OnStart does not happen.
class OwnStartManager : public S_MonoSingleton<OwnStartManager> {
public:
    bool ownStartRan = false;
    bool onStartRan = false;

protected:
    // Replaces the base's Start, which is where OnStart would have been called, so onStartRan
    // stays false.
    void Start() override { ownStartRan = true; }
    void OnStart() override { onStartRan = true; }
};

class SceneBound : public S_Destroy_MonoSingleton<SceneBound> {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { PlacedManager::awakes = 0; }
    Runtime rt;
};

TEST_F(SingletonTest, ObjectNamesCarryTheDottedTypeName) {
    // Each :: becomes a dot and template arguments are kept, so Outer::Box<int> reads
    // Outer.Box<int>. A type outside any namespace gets no prefix.
    struct Case {
        std::string got, want;
    } cases[] = {
        {Res::ObjectName(), "MonoSingleton:Framework.Asset.Res"},
        {PlainManager::ObjectName(), "MonoSingleton:PlainManager"},
        {Outer::Box<int>::ObjectName(), "MonoSingleton:Outer.Box<int>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);

    Res* res = Res::Inst();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->gameObject()->Name(), "MonoSingleton:Framework.Asset.Res");
}

TEST_F(SingletonTest, LazyInstanceIsCreatedOnceAndSurvivesASceneLoad) {
    SceneManager::RegisterScene("Next", {});
    Res* first = Res::Inst();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->awakes, 1) << "OnAwake runs inside the creation";
    EXPECT_EQ(first->starts, 0);
    EXPECT_TRUE(first->gameObject()->IsPersistent());
    EXPECT_EQ(first->transform()->LocalScale().x, 1.0f);

    // Loading a scene removes the objects that belong to the old one. The instance stays because
    // its object is persistent, and the stepped frames also bring its first update.
    SceneManager::LoadScene("Next");
    rt.StepFrames(2);
    EXPECT_EQ(Res::Inst(), first);
    EXPECT_EQ(first->awakes, 1);
    EXPECT_EQ(first->starts, 1) << "OnStart runs once, before the first update";
}

TEST_F(SingletonTest, LazyInstanceIgnoresCopiesAddedElsewhereAndIsRemadeAfterDestruction) {
    GameObject* elsewhere = GameObject::Create("elsewhere");
    // Adding the component by hand does not make it the instance: Inst() still creates an object
    // of its own.
    Res* stray = elsewhere->AddComponent<Res>();
    Res* inst = Res::Inst();
    EXPECT_NE(inst, stray);
    EXPECT_NE(inst->gameObject(), elsewhere);

    // The old pointer dangles from here on. The new instance is checked by name, since a new
    // object may be given the same address.
    Object::DestroyImmediate(inst->gameObject());
    Res* again = Res::Inst();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject()->Name(), "MonoSingleton:Framework.Asset.Res");
    EXPECT_EQ(GameObject::Find("elsewhere"), elsewhere) << "the stray copy is left alone";
}

// Uses no fixture, so no Runtime exists and Inst() has to return null instead of creating an
// object.
TEST(SingletonNoRuntime, LazyInstanceIsEmptyWithoutARuntime) {
    EXPECT_EQ(PlainManager::Inst(), nullptr);
}

TEST_F(SingletonTest, SecondPlacedCopyDestroysItsWholeObject) {
    EXPECT_EQ(PlacedManager::Inst(), nullptr) << "nothing placed yet, nothing created";
    EXPECT_EQ(GameObject::Find("MonoSingleton:PlacedManager"), nullptr);

    GameObject* a = GameObject::Create("first");
    auto* first = a->AddComponent<PlacedManager>();
    GameObject* b = GameObject::Create("second");
    GameObject::Create("child", b);
    // Taken before the second component is added, because adding it is what dooms the object.
    // After the frame, b and copy may no longer be used.
    Handle<GameObject> copyObject(b);
    auto* copy = b->AddComponent<PlacedManager>();
    Handle<PlacedManager> copyHandle(copy);

    // Already holds before the frame ends: the copy never takes the instance's place, not even
    // while it waits for destruction.
    EXPECT_EQ(PlacedManager::Inst(), first);
    EXPECT_TRUE(a->IsPersistent());
    rt.StepFrames(1);
    EXPECT_FALSE(copyObject) << "the copy's object goes with its children";
    EXPECT_FALSE(copyHandle);
    EXPECT_EQ(PlacedManager::Inst(), first) << "the copy's destruction leaves the instance";
    EXPECT_EQ(PlacedManager::awakes, 1) << "the copy's OnAwake never runs";
}

TEST_F(SingletonTest, PlacedInstanceEmptiesWhenItsObjectIsDestroyed) {
    GameObject* a = GameObject::Create("first");
    a->AddComponent<PlacedManager>();
    // Destroy waits for the end of the frame, so the slot is checked only after one step.
    Object::Destroy(a);
    rt.StepFrames(1);
    EXPECT_EQ(PlacedManager::Inst(), nullptr);
}

TEST_F(SingletonTest, OwnFirstUpdateHookReplacesTheBaseCallOfOnStart) {
    auto* m = GameObject::Create("m")->AddComponent<OwnStartManager>();
    rt.StepFrames(1);
    EXPECT_TRUE(m->ownStartRan);
    EXPECT_FALSE(m->onStartRan);
}

TEST_F(SingletonTest, SceneBoundSingletonEndsWithItsSceneOrWithDestroyInst) {
    SceneManager::RegisterScene("Next", {});
    GameObject* holder = GameObject::Create("holder");
    auto* s = holder->AddComponent<SceneBound>();
    EXPECT_EQ(SceneBound::Inst(), s);
    EXPECT_FALSE(holder->IsPersistent());

    // The slot is emptied at once, but the component itself stays on the holder until the frame
    // ends.
    s->DestroyInst();
    EXPECT_EQ(SceneBound::Inst(), nullptr);
    rt.StepFrames(1);
    EXPECT_EQ(GameObject::Find("holder"), holder) << "only the component goes";
    EXPECT_EQ(holder->GetComponent<SceneBound>(), nullptr);

    // With the slot free again, a new component on the same object can become the instance. The
    // holder is not persistent, so loading the next scene takes both away.
    holder->AddComponent<SceneBound>();
    ASSERT_NE(SceneBound::Inst(), nullptr);
    SceneManager::LoadScene("Next");
    rt.StepFrames(1);
    EXPECT_EQ(SceneBound::Inst(), nullptr);
}

} // namespace
