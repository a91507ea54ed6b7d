/*
 * Checks when cached bundles, their entries and the copies handed back to them are kept, reused or
 * destroyed. Tests install small bundles, load objects through Res, hand them back with Recycle(),
 * and then look into the bundle container after a release or an unload. Handles tell whether an
 * object still lives, and a frame is stepped before a handle is expected to be empty. The last
 * tests cover how dependencies open and which bundle names are refused.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "src/assets/CachedAssetBundleContainer.h"
#include "src/assets/TextAsset.h"
#include "tests/assets/AssetTestSupport.h"

namespace AssetTest {
namespace {

using Engine::GameObject;
using Framework::Asset::CachedAssetBundleContainer;
using Framework::Asset::Res;
using Framework::Asset::TextAsset;

const char* const kNode = R"({"name": "Node"})";

class CacheReleaseTest : public ::testing::Test {
protected:
    CachedAssetBundleContainer& Bundles() { return *Res::Inst()->internal_Bundles(); }
    bool IsOpen(const std::string& bundle) { return Bundles().GetCachedAssetBundle(bundle) != nullptr; }
    // Gives 0 for a closed bundle, a missing entry and an entry without parked copies alike, so
    // tests pair it with IsOpen() when the difference matters.
    size_t Parked(const std::string& bundle, const std::string& asset) {
        auto* cached = Bundles().GetCachedAssetBundle(bundle);
        auto entry = cached ? cached->GetCachedObject(asset) : nullptr;
        return entry ? entry->unactiveCopies.size() : 0;
    }

    AssetEnvironment env;
};

TEST_F(CacheReleaseTest, ReleaseClosesIdleBundlesButNeverPersistentOrDependedOnes) {
    // After the files, a bundle's optional fields are its dependencies and then its release mode.
    env.InstallBundles({{"ui/idle", {{"A.json", kNode}}},
                        {"ui/kept", {{"B.json", kNode}}, {}, ReleaseMode::Persistent},
                        {"ui/user", {{"C.json", kNode}}, {"ui/base"}},
                        {"ui/base", {{"D.json", kNode}}}});
    for (const char* path : {"UI/Idle/A", "UI/Kept/B", "UI/User/C", "UI/Base/D"}) {
        GameObject* copy = Res::LoadResource<GameObject>(path);
        ASSERT_NE(copy, nullptr) << path;
        // Handing the copy back at once leaves the bundle idle but with one parked copy.
        Res::Recycle(copy);
    }
    // Every bundle is idle now; the one that "ui/user" depends on is still needed by it in this pass.
    Res::Inst()->Release();
    EXPECT_FALSE(IsOpen("ui/idle"));
    EXPECT_TRUE(IsOpen("ui/kept"));
    EXPECT_EQ(Parked("ui/kept", "B"), 1u) << "a persistent bundle keeps its parked copies";
    EXPECT_FALSE(IsOpen("ui/user"));
    // Release() needs two passes for a chain: the first closes "ui/user" while "ui/base" still
    // counts as needed, and the second finds no open dependant and closes "ui/base" too.
    EXPECT_TRUE(IsOpen("ui/base"));

    Res::Inst()->Release();
    EXPECT_FALSE(IsOpen("ui/base")) << "nothing open depends on it any more";
    EXPECT_TRUE(IsOpen("ui/kept"));
    EXPECT_EQ(Parked("ui/kept", "B"), 1u);
}

TEST_F(CacheReleaseTest, ABundleInUseStaysOpenButLosesItsIdleEntriesAndEveryParkedCopy) {
    env.InstallBundles({{"ui/panels", {{"Busy.json", kNode}, {"Idle.json", kNode}}}});
    GameObject* busyParked = Res::LoadResource<GameObject>("UI/Panels/Busy");
    // Both copies are taken before either is handed back; otherwise the second load could return
    // the parked first one.
    GameObject* busyInUse = Res::LoadResource<GameObject>("UI/Panels/Busy");
    GameObject* idle = Res::LoadResource<GameObject>("UI/Panels/Idle");
    // The handles are made while the objects live, because they turn empty on destruction, whereas
    // the raw pointers would dangle.
    Engine::Handle<GameObject> busyParkedHandle(busyParked), idleHandle(idle);
    Res::Recycle(busyParked);
    Res::Recycle(idle);

    Res::Inst()->Release();
    env.Runtime().StepFrames(1);
    ASSERT_TRUE(IsOpen("ui/panels"));
    auto* bundle = Bundles().GetCachedAssetBundle("ui/panels");
    // The only copy of "Idle" was handed back, so its entry goes. "Busy" keeps its entry because
    // busyInUse is still out, but loses its parked copy.
    EXPECT_EQ(bundle->GetCachedObject("Idle"), nullptr);
    ASSERT_NE(bundle->GetCachedObject("Busy"), nullptr);
    EXPECT_FALSE(busyParkedHandle);
    EXPECT_FALSE(idleHandle);
    GameObject* next = Res::LoadResource<GameObject>("UI/Panels/Busy");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, busyInUse) << "the parked copy is gone, so a new one is made";
}

TEST(CacheReleaseModeTest, HandBacksFollowTheReleaseModeAndTheImmediateSwitch) {
    struct Case {
        const char* name;
        ReleaseMode mode;
        bool releaseImmediate;
        bool reused;
    };
    const Case cases[] = {
        {"common", ReleaseMode::Common, false, true},
        {"none", ReleaseMode::None, false, true},
        {"immediate", ReleaseMode::Immediate, false, false},
        {"persistent", ReleaseMode::Persistent, false, true},
        {"switched", ReleaseMode::Common, true, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh environment, so no parked copy or switch carries over. That is
        // why this test does not use the fixture.
        AssetEnvironment local;
        AssetBundleConfig::Inst().ReleaseImmediate = c.releaseImmediate;
        local.InstallBundles({{"ui/x", {{"Node.json", kNode}}, {}, c.mode}});
        GameObject* first = Res::LoadResource<GameObject>("UI/X/Node");
        EXPECT_TRUE(Res::Recycle(first)) << c.name;
        // Read before the next load, which would take a parked copy out again and leave the list
        // empty in both outcomes.
        EXPECT_EQ(Res::Inst()
                      ->internal_Bundles()
                      ->GetCachedAssetBundle("ui/x")
                      ->GetCachedObject("Node")
                      ->unactiveCopies.empty(),
                  !c.reused)
            << c.name;
        // Reuse shows as the same address. `first` may be destroyed by now, so it is only compared
        // and not dereferenced.
        EXPECT_EQ(Res::LoadResource<GameObject>("UI/X/Node") == first, c.reused) << c.name;
    }
}

TEST_F(CacheReleaseTest, ACopyHandedBackAfterUnloadAllIsDestroyedAtOnce) {
    env.InstallBundles({{"ui/x", {{"Node.json", kNode}}}, {"table", {{"Goods.json", "[]"}}}});
    GameObject* copy = Res::LoadResource<GameObject>("UI/X/Node");
    auto text = Res::LoadResource<TextAsset>("Table/Goods");
    Engine::Handle<GameObject> handle(copy);
    // Closes the bundle even though a copy is still in use; the copy and the text must outlive it.
    Res::Inst()->UnloadAll();
    EXPECT_FALSE(IsOpen("ui/x"));
    EXPECT_TRUE(handle) << "loaded objects stay alive";
    EXPECT_EQ(text->Text(), "[]");
    // With its bundle closed there is nowhere to park the copy, so handing it back has to destroy
    // it.
    Res::Recycle(copy);
    env.Runtime().StepFrames(1);
    EXPECT_FALSE(handle);
    // The bundle opens again on the next request.
    EXPECT_NE(Res::LoadResource<GameObject>("UI/X/Node"), nullptr);
}

TEST_F(CacheReleaseTest, DependenciesOpenDepthFirstEachOnceAndACycleEnds) {
    env.InstallBundles({{"a", {{"One.json", kNode}}, {"b"}},
                        {"b", {{"Two.json", kNode}}, {"c", "a"}},
                        {"c", {{"Three.json", kNode}}}});
    ASSERT_NE(Res::LoadResource<GameObject>("A/One"), nullptr);
    // "a" opens "b", and "b" opens "c" and then names "a" again. As "a" is already listed the walk
    // stops there, leaving three keys in the order they were reached.
    EXPECT_EQ(Bundles().CachedAssetBundleDictionary.Keys(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(CacheReleaseTest, ADependencyTheVersionFileLacksIsAMissingBundleNotACrash) {
    // "ghost" stands before "b", so the test can tell skipping a missing dependency from giving up
    // on the rest of the list.
    env.InstallBundles({{"a", {{"One.json", kNode}}, {"ghost", "b"}}, {"b", {{"Two.json", kNode}}}});
    Engine::LogCapture log;
    EXPECT_NE(Res::LoadResource<GameObject>("A/One"), nullptr);
    EXPECT_TRUE(log.Contains("AssetBundle __ghost__ is a dependency that the version file does not list"));
    EXPECT_TRUE(IsOpen("b")) << "the dependencies after it still open";
}

TEST_F(CacheReleaseTest, BundleNamesThatLeaveTheBundleFolderAreNeverOpened) {
    env.InstallBundles({{"a", {{"One.json", kNode}}}});
    Engine::LogCapture log;
    // The leading ".." would lead out of the bundle folder, so the container must return null and
    // log the refusal.
    AssetBundleInfo escaping(ReleaseMode::Common, "../outside");
    EXPECT_EQ(Bundles().LoadCachedAssetBundle(escaping), nullptr);
    EXPECT_TRUE(log.Contains("Refused to open the bundle __../outside__"));
}

} // namespace
} // namespace AssetTest
