/*
 * Covers the life of an asset handed out by Res: load, use, recycle, reuse and release. Game
 * objects are handed out as copies, which return to an inactive pool when recycled; other assets
 * are shared and counted by their holders. Res keeps a book of what it has handed out, and the
 * tests compare the book, the cached entry's counts and copy lists, and the object itself. Res
 * must be initialised before loads, so most tests call Install first, and the ones that don't are
 * checking what happens without it. Destruction takes effect on a later frame, which is why frames
 * are stepped before a handle is tested.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/assets/AssetLoaderUtils.h"
#include "src/assets/CachedAssetBundleContainer.h"
#include "src/assets/ResNotifyDestroy.h"
#include "src/assets/TextAsset.h"
#include "src/ui/UIRes.h"
#include "tests/assets/AssetTestSupport.h"

namespace AssetTest {
namespace {

using Engine::GameObject;
using Framework::Asset::AssetTypes;
using Framework::Asset::CachedObject;
using Framework::Asset::Res;
using Framework::Asset::ResError;
using Framework::Asset::TextAsset;

// A shared asset kind of its own, standing in for sprites.
struct FakeSprite {
    std::string name;
};

const char* const kPanel =
    R"({"name": "Panel", "children": [{"name": "root"}, {"name": "hidden", "active": false}]})";

class ResTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loader builds the asset from its name and ignores the bytes, so the bundle's ".png"
        // member need not be an image.
        AssetTypes::Register<FakeSprite>("Sprite", {".png"}, [](const Framework::Asset::AssetData& data) {
            return std::make_shared<FakeSprite>(FakeSprite{data.Name});
        });
    }
    void Install() {
        // "texture/missing" has no members: its name is known to the version data, but no bundle
        // file stands behind it, which the missing-bundle test relies on.
        env.InstallBundles(
            {{"prefab/ui", {{"Panel.json", kPanel}, {"Odd.json", R"({"name": "Odd(Clone)One"})"}}},
             {"table", {{"Goods.json", R"([{"id": 1}])"}}},
             {"texture/icons", {{"Coin.png", "not really a png"}}},
             {"texture/missing", {}}});
    }
    // Gives null while the bundle is not loaded, so tests call it after a load, and those that
    // dereference the result depend on that load having worked.
    std::shared_ptr<CachedObject> Entry(const std::string& bundle, const std::string& asset) {
        auto* cached = Res::Inst()->internal_Bundles()->GetCachedAssetBundle(bundle);
        return cached ? cached->GetCachedObject(asset) : nullptr;
    }

    AssetEnvironment env;
};

TEST_F(ResTest, SingletonLivesOnItsOwnPersistentObjectWithAnInactivePool) {
    Res* res = Res::Inst();
    EXPECT_EQ(res->gameObject()->Name(), "MonoSingleton:Framework.Asset.Res");
    EXPECT_TRUE(res->gameObject()->IsPersistent());
    EXPECT_EQ(Res::Inst(), res);
    ASSERT_TRUE(Res::UnactiveContainer);
    EXPECT_EQ(Res::UnactiveContainer->Name(), "UnactiveContainer");
    EXPECT_EQ(Res::UnactiveContainer->Parent(), res->gameObject());
    // Objects parked under an inactive parent are inactive in the hierarchy whatever their own
    // flag says, so the pool need not change the copies to hide them.
    EXPECT_FALSE(Res::UnactiveContainer->ActiveInHierarchy());
}

TEST_F(ResTest, LoadBeforeInitRaisesAndTheSameLoadSucceedsAfterIt) {
    // Bundles and version data are put in place by hand, so the missing Init is the one reason for
    // the errors below; the same load works once Init has run.
    AssetBundleVersionInfo info =
        WriteBundles(env.BundleFolder(), "1.0.0", {{"table", {{"Goods.json", "[]"}}}});
    Framework::Asset::AssetBundleManager::Inst()->internal_SetVersionInfo(info);
    try {
        Res::LoadResource<TextAsset>("Table/Goods");
        FAIL() << "no error raised";
    } catch (const ResError& e) {
        EXPECT_STREQ(e.what(),
                     "Res has not initialised,It can be used after initialised in GameController !");
    }
    EXPECT_THROW(Res::Recycle(GameObject::Create("x")), ResError);
    EXPECT_THROW(Res::Inst()->Release(), ResError);
    EXPECT_THROW(Res::Inst()->UnloadAll(), ResError);
    Res::Init();
    ASSERT_TRUE(Res::LoadResource<TextAsset>("Table/Goods"));
}

TEST_F(ResTest, OnceQuittingLoadsGiveNothingAndRecyclesAreRefusedEvenBeforeInit) {
    // Neither Install nor Init has run here. That no error is raised shows that quitting is
    // checked before initialisation.
    Framework::Asset::ApplicationQuit::SetSource([] { return true; });
    EXPECT_EQ(Res::LoadResource<GameObject>("Prefab/UI/Panel"), nullptr);
    GameObject* stray = GameObject::Create("stray");
    EXPECT_FALSE(Res::Recycle(stray));
    // A destroyed object would vanish only with the next frame, so without this step the Find
    // below would succeed in either case.
    env.Runtime().StepFrames(1);
    EXPECT_NE(GameObject::Find("stray"), nullptr) << "a refused recycle must not destroy";
}

TEST_F(ResTest, PathsNeedAFolderInFrontOfTheName) {
    Install();
    struct Case {
        const char* path;
        bool found;
    };
    // Letter case does not matter, but a backslash is not a separator: that path has no folder
    // part and fails, just like a bare "Panel".
    const Case cases[] = {
        {"Prefab/UI/Panel", true}, {"prefab/ui/panel", true}, {"Prefab\\UI\\Panel", false}, {"Panel", false},
        {"/Panel", false},         {"Prefab/UI/", false},     {"Prefab/UI/Nothing", false},
    };
    for (const Case& c : cases) {
        // Passing false asks for an uncached copy, so no case can be served by a copy pooled for
        // another.
        GameObject* go = Res::LoadResource<GameObject>(c.path, false);
        EXPECT_EQ(go != nullptr, c.found) << c.path;
    }
    EXPECT_EQ(Res::ParseAssetName("a/b/c"), "c");
    // The slash has to have something in front of it, so "/c" has no name at all. "a/" does parse,
    // but to an empty name, which is why "Prefab/UI/" above still finds nothing.
    EXPECT_EQ(Res::ParseAssetName("/c"), std::nullopt);
    EXPECT_EQ(Res::ParseAssetName("c"), std::nullopt);
    EXPECT_EQ(Res::ParseAssetName("a/"), "");
    EXPECT_EQ(Res::ParseAssetName(""), std::nullopt);
}

TEST_F(ResTest, ThePanelFrameworkLoadsThroughResOnceItIsOpen) {
    Install();
    GameObject* panel = UIRes::LoadObject("Prefab/UI/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(UIRes::Recycle(panel));
    EXPECT_TRUE(Res::IsInPool(panel)) << "the copy went back to Res's pool, not the content loader's";
    EXPECT_EQ(UIRes::LoadObject("Prefab/UI/Panel"), panel);
}

TEST_F(ResTest, ARecycledCopyIsParkedAndHandedOutAgain) {
    Install();
    GameObject* first = Res::LoadResource<GameObject>("Prefab/UI/Panel");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Panel");
    EXPECT_NE(first->FindChild("root"), nullptr);
    EXPECT_FALSE(first->FindChild("hidden")->ActiveSelf());
    EXPECT_FALSE(Res::IsInPool(first));

    EXPECT_TRUE(Res::Recycle(first));
    EXPECT_TRUE(Res::IsInPool(first));
    EXPECT_FALSE(first->ActiveInHierarchy());
    // The book lists what is handed out at the moment; a parked copy is no longer in it.
    EXPECT_EQ(Res::Inst()->internal_BookSize(), 0u);

    GameObject* again = Res::LoadResource<GameObject>("Prefab/UI/Panel");
    EXPECT_EQ(again, first);
    // Reuse has to take the copy out of the inactive container, or it would stay hidden from its
    // new user.
    EXPECT_EQ(again->Parent(), nullptr);
    EXPECT_TRUE(again->ActiveInHierarchy());
    // The reused copy moves back to the active list and is not entered twice.
    EXPECT_EQ(Entry("prefab/ui", "Panel")->activeCopies.size(), 1u);
}

TEST_F(ResTest, UncachedCopiesAreNewEveryTimeAndRecyclingOneDestroysIt) {
    Install();
    GameObject* a = Res::LoadResource<GameObject>("Prefab/UI/Panel", false);
    GameObject* b = Res::LoadResource<GameObject>("Prefab/UI/Panel", false);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    Engine::Handle<GameObject> handle(a);
    // An uncached copy was never booked, so Recycle does not know it, destroys it and returns
    // false.
    EXPECT_FALSE(Res::Recycle(a));
    env.Runtime().StepFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Entry("prefab/ui", "Panel")->activeCopies.empty());
}

TEST_F(ResTest, RecyclingACopyTwiceDestroysItAndTheNextHandOutSkipsIt) {
    Install();
    GameObject* copy = Res::LoadResource<GameObject>("Prefab/UI/Panel");
    Engine::Handle<GameObject> handle(copy);
    EXPECT_TRUE(Res::Recycle(copy));
    // The first call took the copy out of the book, so the second treats it like an unknown object
    // and destroys it, although the pool still lists it.
    EXPECT_FALSE(Res::Recycle(copy));
    // No frame has passed since the destroy, so the pool's list still holds the doomed copy; the
    // load must pass over it and build a new one.
    GameObject* next = Res::LoadResource<GameObject>("Prefab/UI/Panel");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, copy);
    env.Runtime().StepFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Entry("prefab/ui", "Panel")->unactiveCopies.empty());
}

TEST_F(ResTest, CopyNamesLoseEveryCloneMark) {
    Install();
    GameObject* odd = Res::LoadResource<GameObject>("Prefab/UI/Odd");
    ASSERT_NE(odd, nullptr);
    // The mark is removed from the middle of the name as well: "Odd(Clone)One" becomes "OddOne".
    EXPECT_EQ(odd->Name(), "OddOne");
}

TEST_F(ResTest, AnotherTypeForALoadedNameGivesNothingButStillCountsTheUse) {
    Install();
    ASSERT_TRUE(Res::LoadResource<TextAsset>("Table/Goods"));
    EXPECT_EQ(Res::LoadResource<FakeSprite>("Table/Goods"), nullptr);
    // The use is counted before the type is compared, so the failed load raises the count from 1
    // to 2 although the caller received nothing to hand back.
    EXPECT_EQ(Entry("table", "Goods")->RefCount, 2);

    ASSERT_TRUE(Res::LoadResource<GameObject>("Prefab/UI/Panel"));
    EXPECT_EQ(Res::LoadResource<TextAsset>("Prefab/UI/Panel"), nullptr);
    // For game objects the same order leaves a second active copy behind, one that no caller
    // holds.
    EXPECT_EQ(Entry("prefab/ui", "Panel")->activeCopies.size(), 2u);
}

TEST_F(ResTest, SharedAssetsCountTheirHoldersAndStayBookedWhileAnyRemain) {
    Install();
    auto first = Res::LoadResource<FakeSprite>("Texture/Icons/Coin");
    auto second = Res::LoadResource<FakeSprite>("Texture/Icons/Coin");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->name, "Coin");
    auto entry = Entry("texture/icons", "Coin");
    EXPECT_EQ(entry->RefCount, 2);

    EXPECT_TRUE(Res::Recycle(first));
    EXPECT_EQ(entry->RefCount, 1);
    // One holder remains, so the asset keeps its book entry; the entry goes when the count reaches
    // 0.
    EXPECT_EQ(Res::Inst()->internal_BookSize(), 1u);
    EXPECT_TRUE(Res::Recycle(second));
    EXPECT_EQ(entry->RefCount, 0);
    EXPECT_EQ(Res::Inst()->internal_BookSize(), 0u);
    // The asset has left the book by now, so the extra recycle is refused and the count stays at 0
    // instead of going negative.
    EXPECT_FALSE(Res::Recycle(second)) << "handed back more often than handed out";
    EXPECT_EQ(entry->RefCount, 0);
}

TEST_F(ResTest, AnUncachedSharedLoadIsCountedButNeverHandedBackSoItsBundleStaysOpen) {
    Install();
    ASSERT_TRUE(Res::LoadResource<FakeSprite>("Texture/Icons/Coin", false));
    EXPECT_EQ(Entry("texture/icons", "Coin")->RefCount, 1);
    // The load is counted but not booked. With no book entry there is no way to recycle it, so the
    // count stays at 1, and Release leaves a bundle with a counted use open.
    EXPECT_EQ(Res::Inst()->internal_BookSize(), 0u);
    Res::Inst()->Release();
    EXPECT_NE(Res::Inst()->internal_Bundles()->GetCachedAssetBundle("texture/icons"), nullptr);
}

TEST_F(ResTest, AMissingBundleFileOrPathIsLoggedOnEveryTry) {
    Install();
    Engine::LogCapture log;
    EXPECT_EQ(Res::LoadResource<FakeSprite>("Texture/Missing/Coin"), nullptr);
    EXPECT_EQ(Res::LoadResource<FakeSprite>("Texture/Missing/Coin"), nullptr);
    int missing = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("AssetBundle __" + env.BundleFolder() + "/texture/missing__ is not exist") !=
            std::string::npos)
            ++missing;
    // Two loads give two lines, so a failed open is not remembered and silenced the second time.
    EXPECT_EQ(missing, 2);

    // Here no bundle matches the folder at all, so the failure is reported by the path lookup and
    // not by opening a file.
    EXPECT_EQ(Res::LoadResource<TextAsset>("Nowhere/Goods"), nullptr);
    EXPECT_TRUE(log.Contains(
        "Res.LoadResource(),AssetBundleManager.GueessBundleByAssetName can't find the AssetBundle "
        "container the asset :__ Nowhere/Goods __"));
}

TEST_F(ResTest, ObjectsTheLayerDoesNotKnowAreDestroyedOrLeftAlone) {
    Install();
    Engine::LogCapture log;
    GameObject* stranger = GameObject::Create("stranger");
    Engine::Handle<GameObject> handle(stranger);
    auto* component = stranger->AddComponent<ResNotifyDestroy>();
    component->activeNotify = false;
    // Handing in the component instead of its game object is refused too.
    EXPECT_FALSE(Res::Recycle(component));
    EXPECT_FALSE(Res::Recycle(stranger));
    env.Runtime().StepFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(Res::Recycle(Engine::Handle<Engine::Object>()));
    EXPECT_TRUE(log.Contains("Res Recycle a null Object !!"));
    // This sprite was made by the test and never handed out, so there is no entry for Res to count
    // down.
    EXPECT_FALSE(Res::Recycle(std::make_shared<FakeSprite>()));
}

TEST_F(ResTest, RecycleDelayParksTheCopyAfterTheDelayOfGameTime) {
    Install();
    GameObject* copy = Res::LoadResource<GameObject>("Prefab/UI/Panel");
    Res::RecycleDelay(copy, 0.5f);
    env.Runtime().StepFrames(24); // 0.4 s
    EXPECT_FALSE(Res::IsInPool(copy));
    // The second step brings the total to 36 frames, past the delay of 0.5 seconds; the two checks
    // bracket it without depending on the exact frame.
    env.Runtime().StepFrames(12); // 0.6 s
    EXPECT_TRUE(Res::IsInPool(copy));
}

TEST_F(ResTest, RecycleDelayFiringBeforeInitRaisesInsideTheRoutine) {
    Engine::LogCapture log;
    GameObject* copy = GameObject::Create("early");
    Res::RecycleDelay(copy, 0.1f);
    // At 60 frames a second the delay of 0.1 seconds ends after about 6 frames, so 12 are enough.
    // The error is raised inside the coroutine and ends up in the log, not in this call.
    env.Runtime().StepFrames(12);
    EXPECT_TRUE(log.Contains("Res has not initialised"));
}

TEST_F(ResTest, DestroyingACopyInsteadOfRecyclingItWarnsExceptAtShutdown) {
    Install();
    GameObject* copy = Res::LoadResource<GameObject>("Prefab/UI/Panel");
    copy->AddComponent<ResNotifyDestroy>();
    {
        // The block ends this capture before the second one starts, so the warning expected here
        // cannot be seen by the shutdown check below.
        Engine::LogCapture log;
        Engine::Object::Destroy(copy);
        env.Runtime().StepFrames(1);
        EXPECT_TRUE(log.Contains("The res object should be detroyed by Res.Recyle:  Panel"));
    }
    GameObject* kept = Res::LoadResource<GameObject>("Prefab/UI/Panel");
    kept->AddComponent<ResNotifyDestroy>();
    Engine::LogCapture log;
    // The quit notice has to come before the destroy: the notifier keeps silent only once shutdown
    // is known.
    env.Runtime().NotifyQuit();
    Engine::Object::Destroy(kept);
    env.Runtime().StepFrames(1);
    EXPECT_FALSE(log.Contains("should be detroyed"));
}

TEST_F(ResTest, LoadTextHandsTheAssetBackAtOnce) {
    Install();
    EXPECT_EQ(Res::LoadText("Table/Goods"), R"([{"id": 1}])");
    // The count is back at 0 because the caller receives the text itself and has no asset to
    // recycle.
    EXPECT_EQ(Entry("table", "Goods")->RefCount, 0);
    EXPECT_EQ(Res::LoadText("Table/Nothing"), std::nullopt);
}

TEST_F(ResTest, LoaderUtilsTurnFailuresIntoAnErrorLineAndAnEmptyResult) {
    Engine::LogCapture log;
    // Called directly, Res would raise an error at this point; the helper turns it into null and a
    // log line, so callers need no handler.
    EXPECT_EQ(AssetLoaderUtils::GetGameObject("Prefab/UI/Panel"), nullptr) << "before Init";
    EXPECT_TRUE(log.Contains("Prefab/UI/Panel load assetbundle failed!"));
    Install();
    EXPECT_NE(AssetLoaderUtils::GetPrefab("Prefab/UI", "Panel"), nullptr);
    EXPECT_EQ(AssetLoaderUtils::GetText("Table", "Goods"), R"([{"id": 1}])");
    // A failed text load gives an empty string, which a caller cannot tell from an empty file
    // except by the log.
    EXPECT_EQ(AssetLoaderUtils::GetText("Table", "Nothing"), "");
    EXPECT_TRUE(log.Contains("Table/Nothing load assetbundle failed!"));
}

// A null sprite can mean two things, and only the log separates them: an absent sprite or an
// unknown path writes no failure line, while an error raised by the load does.
TEST(LoaderUtilsTest, GetSpriteReportsAFailedLoadButNotASpriteThatIsSimplyAbsent) {
    struct Case {
        const char* name;
        bool initialised;
        const char* folder;
        const char* sprite;
        bool failed; // the line is written
    } cases[] = {
        {"absent from its bundle", true, "Texture/Icons", "Gem", false},
        {"no bundle holds the path", true, "Nowhere", "Gem", false},
        {"the load raises an error", false, "Texture/Icons", "Gem", true},
    };
    for (const Case& c : cases) {
        // Each case gets an environment of its own, so the last one starts uninitialised even
        // though the earlier ones installed bundles.
        AssetEnvironment local;
        if (c.initialised) local.InstallBundles({{"texture/icons", {{"Coin.png", "not really a png"}}}});
        Engine::LogCapture log;
        EXPECT_EQ(AssetLoaderUtils::GetSprite(c.folder, c.sprite), nullptr) << c.name;
        const std::string line = std::string(c.folder) + "/" + c.sprite + " load assetbundle failed!";
        // Comparing with the expected flag checks both directions: the line must appear for the
        // raised error and must not appear for the two absent sprites.
        EXPECT_EQ(log.Contains(line), c.failed) << c.name;
    }
}

} // namespace
} // namespace AssetTest
