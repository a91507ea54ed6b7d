/*
 * Checks scene loading: an asynchronous load that replaces the active scene, a load held back
 * before activation, and a scene name that was not registered. Scenes are registered with a
 * function that creates their objects, a load is requested by name, and the load then advances
 * only as the test steps frames. What happened is read from the journal, from a routine's notes
 * and from the active scene's name.
 */
#include <gtest/gtest.h>

#include "RecorderComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Awaitables.h"
#include "engine/routine/Coroutine.h"

using namespace Engine;

namespace {

struct Host : Component {};

// The scene name is taken by value because the routine outlives the call; out is a reference, so
// the caller's vector must live until the routine has ended.
Routine LoadAndNote(std::string scene, std::vector<std::string>& out) {
    auto op = SceneManager::LoadSceneAsync(scene);
    // std::to_string writes six decimals, so a progress of 0 is noted as "progress 0.000000".
    out.push_back("progress " + std::to_string(op->Progress()));
    co_await op;
    out.push_back("loaded " + SceneManager::GetActiveScene()->Name() + " progress " + std::to_string(op->Progress()));
}

TEST(Scene, PersistentObjectSurvivesAsyncReplaceLoadAndOldObjectsAreDestroyed) {
    std::vector<std::string> journal, out;
    Runtime rt; // after the journals its components write to
    SceneManager::RegisterScene("A", [&](Scene&) { GameObject::Create("a-object"); });
    SceneManager::RegisterScene("B", [&](Scene&) {
        GameObject::Create("b-object")->AddComponent<RecorderComponent>(&journal, "b");
    });
    SceneManager::LoadScene("A");
    rt.StepFrames(1);
    ASSERT_EQ(SceneManager::GetActiveScene()->Name(), "A");
    // A handle can still be asked after its object has been destroyed, which a plain pointer could
    // not.
    Handle<GameObject> aObject(GameObject::Find("a-object"));
    ASSERT_TRUE(aObject);
    auto* doomed = aObject->AddComponent<RecorderComponent>(&journal, "a");
    doomed->recordFixed = false;

    GameObject* keeper = GameObject::Create("keeper");
    // The routine runs on this object and waits across the scene change, so the object must
    // survive it to note the end of the load.
    GameObject::DontDestroyOnLoad(keeper);
    Host* host = keeper->AddComponent<Host>();
    Coroutine c = host->StartCoroutine(LoadAndNote("B", out));

    rt.StepFrames(SceneManager::kAsyncLoadFrames + 2);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_FALSE(aObject) << "objects of the replaced scene end";
    EXPECT_TRUE(Handle<GameObject>(keeper)) << "objects kept across loads survive";
    EXPECT_TRUE(GameObject::Find("b-object"));
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "B");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], "progress 0.000000");
    EXPECT_EQ(out[1], "loaded B progress 1.000000");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a:OnDestroy"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "b:Awake"), journal.end());
}

TEST(Scene, AsyncLoadReportsProgressAndCanHoldActivation) {
    Runtime rt;
    SceneManager::RegisterScene("Next", {});
    auto op = SceneManager::LoadSceneAsync("Next");
    op->SetAllowSceneActivation(false);
    // Below any progress value, so the first comparison holds; from then on progress may stand
    // still but not fall.
    float last = -1;
    for (int i = 0; i < 10; ++i) {
        rt.StepFrames(1);
        EXPECT_GE(op->Progress(), last);
        last = op->Progress();
    }
    EXPECT_FALSE(op->IsDone());
    // Without permission to activate, the load waits at 0.9 however many frames pass; one frame
    // after permission is given it is done.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    op->SetAllowSceneActivation(true);
    rt.StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Next");
}

TEST(Scene, UnknownSceneIsAnErrorNotACrash) {
    Runtime rt;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
    rt.StepFrames(1);
    // The refused load leaves the runtime with the scene it started with.
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Untitled");
}

} // namespace
