/*
 * Runs bundle updates end to end against a local asset server and checks both the files on disk
 * and the requests the server saw. SetUp publishes version 1.0.1 in one folder and installs 1.0.0
 * in another; a test then starts a download and steps frames until it ends or a frame limit is
 * reached. Request counts prove what was skipped, and file contents prove what was replaced.
 * Beyond the full base update, the tests cover waiting for disk space, loading, pausing and
 * resuming one group, and the background loader with an empty list.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/platform/DiskSpace.h"
#include "src/app/EventDispatcher.h"
#include "src/assets/AssetBundleGroupLoadHelperItem.h"
#include "src/assets/DownloadManager.h"
#include "src/assets/EngineHttpFetcher.h"
#include "src/assets/QuietDownLoadManager.h"
#include "tests/assets/AssetTestSupport.h"
#include "tools/asset_server/AssetServer.h"

namespace AssetTest {
namespace {

using AssetServerTool::AssetServer;
using AssetServerTool::Fault;
using Framework::Asset::AssetBundleManager;
using Framework::Asset::DownloadManager;
using Framework::Asset::DownloadSettings;

// The bundle folder at version 1.0.0 (bundles "base/a", "base/b" and "extra/c"); the asset server
// offers 1.0.1, in which "base/b" changed and "base/d" is new.
class BaseUpdateTest : public ::testing::Test {
protected:
    BaseUpdateTest() : server(serverRoot.Path()) {}

    void SetUp() override {
        const std::string live = env.BundleFolder();
        AssetBundleVersionInfo offered = WriteBundles(serverRoot.Path(), "1.0.1",
                                                      {{"base/a", {{"Table/A.json", "{\"a\":1}"}}},
                                                       {"base/b", {{"Table/B.json", "{\"levelMax\":60}"}}},
                                                       {"base/d", {{"Table/D.json", "{\"d\":1}"}}}});
        WriteVersionFile(serverRoot.Path(), offered);
        // The installed base/b has another levelMax than the offered one, so their hashes differ
        // and the bundle counts as stale.
        AssetBundleVersionInfo installed =
            WriteBundles(live, "1.0.0", {{"base/b", {{"Table/B.json", "{\"levelMax\":30}"}}}});
        // base/a is copied and its record taken from the offered document instead of being zipped
        // again, because ZIP entries carry modification times and a second archive could hash
        // differently.
        fs::copy_file(serverRoot.Path() + "/base/a", live + "/base/a");
        installed.GetGroup("base")->Add("base/a", *offered.GetGroup("base")->AssetBundles.Find("base/a"));
        installed.Add("extra", Framework::Asset::AssetBundleGroupInfo("extra", false));
        WriteZip(live + "/extra/c", {{"Texture/C.txt", "c"}});
        installed.GetGroup("extra")->Add("extra/c", AssetBundleInfo(ReleaseMode::Common, "extra/c", {},
                                                                    Md5Of(live + "/extra/c"), false, 1));
        WriteVersionFile(live, installed);
        // Kept so that a failed update can be shown to leave this file exactly as it was.
        oldVersionText = Engine::Files::ReadText(live + "/Version.txt").value_or("");
        manager()->internal_SetVersionInfo(installed);

        // A fatal failure in SetUp skips the test body, so no test runs against a server that did
        // not start.
        ASSERT_GT(server.Start(), 0);
        Framework::Asset::InstallEngineHttpFetcher();
        // Stepped frames now wait for outstanding replies, which lets the tests count in frames
        // instead of real time.
        env.Runtime().Service<Engine::HttpClient>().SetWaitForReplies(true);
        // Delays of a millisecond keep the failing cases quick. The three attempts are the number
        // that the failure test later counts at the server.
        DownloadSettings fast;
        fast.firstRetryDelaySeconds = fast.maxRetryDelaySeconds = 0.001;
        fast.spaceRecheckSeconds = 0.001;
        fast.bundleAttempts = 3;
        DownloadManager::Inst()->SetSettings(fast);
    }
    // The fetcher and the free-space override are process-wide and would otherwise carry over into
    // later tests.
    void TearDown() override {
        Framework::Asset::WebFileRequest::SetHttpFetcher({});
        Engine::DiskSpace::SetFreeMegabytesOverride(std::nullopt);
    }

    AssetBundleManager* manager() { return AssetBundleManager::Inst(); }
    std::string Live(const std::string& name) {
        return Engine::Files::ReadText(env.BundleFolder() + "/" + name).value_or("<none>");
    }
    // Progress is shared between the coroutine and the caller, who reads the result after the run.
    // The limit of 300 frames turns an update that hangs into a failed check instead of an endless
    // loop.
    std::shared_ptr<ProgressInfo> RunUpdate(const std::string& url) {
        auto progress = std::make_shared<ProgressInfo>();
        Engine::Coroutine routine =
            manager()->StartCoroutine(manager()->UpdateBaseAssetBundle(url, progress, true));
        for (int frame = 0; frame < 300 && routine.IsRunning(); ++frame)
            env.Runtime().StepFrames(1);
        EXPECT_FALSE(routine.IsRunning());
        return progress;
    }
    // Counts add up over the server's life, so a test that runs several updates sees their total.
    int Gets(const std::string& name) { return server.Count("GET", name); }

    // The order of these members matters: the folder must exist before the server takes its path,
    // and destruction runs in reverse, so the folder outlives the server.
    TempFolder serverRoot;
    AssetServer server;
    AssetEnvironment env;
    std::string oldVersionText;
};

TEST_F(BaseUpdateTest, OnlyStaleBaseBundlesAreFetchedAndTheNewVersionFileGoesInWithThem) {
    const std::string liveC = Live("extra/c");
    auto progress = RunUpdate(server.Url());

    EXPECT_TRUE(progress->sucess);
    EXPECT_FALSE(progress->fail);
    // The two are base/b, which changed, and base/d, which is new.
    EXPECT_EQ(progress->totalCount, 2);
    EXPECT_EQ(Gets("base/a"), 0) << "a current bundle is not fetched";
    EXPECT_EQ(Gets("base/b"), 1);
    EXPECT_EQ(Gets("base/d"), 1);
    EXPECT_EQ(Gets("extra/c"), 0) << "groups that are not base groups stay as they are";
    EXPECT_EQ(Live("base/b"), Engine::Files::ReadText(serverRoot.Path() + "/base/b").value());
    EXPECT_EQ(Live("extra/c"), liveC);
    // The installed version file is the server's text plus one line break.
    EXPECT_EQ(Engine::Files::ReadText(env.BundleFolder() + "/Version.txt").value_or(""),
              Engine::Files::ReadText(serverRoot.Path() + "/Version.txt").value() + "\n");
    EXPECT_FALSE(Engine::Files::Exists(AssetBundleManager::UpdateFolder()));
    EXPECT_EQ(manager()->GetVersion(), "1.0.1");
    EXPECT_EQ(manager()->assetUrl(), server.Url());
}

// Whatever goes wrong before every bundle is in, the bundle folder and the version file in use stay.
TEST_F(BaseUpdateTest, AnUpdateThatCannotFinishChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"the server's version file is missing", [&] { fs::remove(serverRoot.Path() + "/Version.txt"); }},
        {"the server's version file is not JSON",
         [&] { Engine::Files::WriteText(serverRoot.Path() + "/Version.txt", "<html>busy</html>"); }},
        {"a bundle never matches its hash", [&] { server.SetFault(Fault::WrongHash, "base/d"); }},
    };
    const std::string versionFile = serverRoot.Path() + "/Version.txt";
    const std::string offered = Engine::Files::ReadText(versionFile).value();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one server, so each starts by undoing the damage of the one before: the
        // version file is written back and both the general fault and the one on base/d are
        // cleared.
        Engine::Files::WriteText(versionFile, offered);
        server.SetFault(Fault::None);
        server.SetFault(Fault::None, "base/d");
        const std::string oldB = Live("base/b");
        c.arrange();
        auto progress = RunUpdate(server.Url());

        EXPECT_TRUE(progress->fail);
        EXPECT_FALSE(progress->sucess);
        // In the third case base/d alone is bad, yet base/b must stay old too: bundles go in
        // together or not at all.
        EXPECT_EQ(Live("base/b"), oldB);
        EXPECT_EQ(Live("base/d"), "<none>");
        EXPECT_EQ(Engine::Files::ReadText(env.BundleFolder() + "/Version.txt").value_or(""), oldVersionText);
        EXPECT_EQ(manager()->GetVersion(), "1.0.0");
        EXPECT_FALSE(Engine::Files::Exists(AssetBundleManager::UpdateFolder()));
    }
    // The first two cases fail at the version file, before a bundle is requested, so all three
    // requests come from the hash case.
    EXPECT_EQ(Gets("base/d"), 3) << "the bundle was tried as often as the settings allow";
}

TEST_F(BaseUpdateTest, ABundleWaitsForFreeSpaceBeforeItIsFetched) {
    Engine::DiskSpace::SetFreeMegabytesOverride(0);
    auto progress = std::make_shared<ProgressInfo>();
    AssetBundleVersionInfo sizes;
    sizes.Version = "1.0.1";
    sizes.Add("base", Framework::Asset::AssetBundleGroupInfo("base", true));
    // Sizes are in kilobytes, so 2048 stands for 2 MB, far more than the real archive. The
    // coroutine gets a pointer to this local document, which must therefore live until the
    // download ends.
    sizes.GetGroup("base")->Add("base/d", AssetBundleInfo(ReleaseMode::Common, "base/d", {}, "", true, 2048));
    Engine::Coroutine routine = manager()->StartCoroutine(AssetBundleManager::LoadAssetBundle(
        server.Url(), {"base/d"}, progress, false, env.Root() + "/into", {}, &sizes));
    env.Runtime().StepFrames(5);
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_EQ(Gets("base/d"), 0) << "2 MB needed, none free";
    // Exactly the needed amount is enough; the wait ends without a restart of the coroutine.
    Engine::DiskSpace::SetFreeMegabytesOverride(2);
    for (int frame = 0; frame < 20 && routine.IsRunning(); ++frame)
        env.Runtime().StepFrames(1);
    EXPECT_TRUE(progress->sucess);
    EXPECT_EQ(Gets("base/d"), 1);
}

TEST_F(BaseUpdateTest, AGroupControllerFetchesItsStaleBundlesAndThenCountsAsLoaded) {
    // The server's document names the group; the controller brings the folder up to it.
    manager()->internal_SetVersionInfo(AssetBundleVersionInfo::FromText(
        Engine::Files::ReadText(serverRoot.Path() + "/Version.txt").value()));
    // LoadBundleGroup takes no address, so the one to download from is set beforehand.
    manager()->assetUrl(server.Url());
    EXPECT_FALSE(manager()->IsBundleGroupLoaded("base"));
    EXPECT_EQ(manager()->GetAssetBundleGroupLoadHelperItem("missing"), nullptr);
    EXPECT_EQ(manager()->LoadBundleGroup("missing"), nullptr);
    // The listener owns a share of the list, so it stays valid in the dispatcher even if an ASSERT
    // leaves the test early.
    auto announced = std::make_shared<std::vector<std::string>>();
    EventUtil::EventDispatcher::AddEventListener(
        "AssetBundleGroupLoadSucess", [announced](std::string group) { announced->push_back(group); });
    std::shared_ptr<ProgressInfo> progress = manager()->LoadBundleGroup("base");
    ASSERT_NE(progress, nullptr);
    // The total covers the whole group, base/a, base/b and base/d, while startIndex counts those
    // already in place.
    EXPECT_EQ(progress->totalCount, 3);
    EXPECT_EQ(progress->startIndex, 1) << "base/a is current";
    for (int frame = 0; frame < 100 && !progress->sucess; ++frame)
        env.Runtime().StepFrames(1);
    EXPECT_TRUE(progress->sucess);
    EXPECT_EQ(*announced, std::vector<std::string>{"base"});
    EventUtil::EventDispatcher::internal_Reset();
    EXPECT_TRUE(manager()->IsBundleGroupLoaded("base"));
    // The same progress object comes back, already marked as successful.
    EXPECT_EQ(manager()->LoadBundleGroup("base"), progress)
        << "a loaded group's download does not start again";
    EXPECT_EQ(Gets("base/a"), 0);
    EXPECT_EQ(Live("base/b"), Engine::Files::ReadText(serverRoot.Path() + "/base/b").value());
}

TEST_F(BaseUpdateTest, APausedGroupStopsAtItsNextStepAndResumeFetchesOnlyWhatIsMissing) {
    manager()->internal_SetVersionInfo(AssetBundleVersionInfo::FromText(
        Engine::Files::ReadText(serverRoot.Path() + "/Version.txt").value()));
    manager()->assetUrl(server.Url());
    // Holding base/d back for 400 ms opens a window in which the group can be paused in
    // mid-transfer.
    server.SetFault(Fault::Stall, "base/d");
    server.SetStallMilliseconds(400);
    // Frames that do not wait for replies, so the pause lands while base/d is still on its way.
    env.Runtime().Service<Engine::HttpClient>().SetWaitForReplies(false);
    // Without waiting for replies, frames would run out before the server answers. The 3 ms sleep
    // gives it real time: 1000 frames last at least 3 s, well beyond the stall.
    auto frames = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            env.Runtime().StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    };
    Framework::Asset::AssetBundleGroupLoadHelperItem* group =
        manager()->GetAssetBundleGroupLoadHelperItem("base");
    ASSERT_NE(group, nullptr);
    std::shared_ptr<ProgressInfo> progress = group->Load(server.Url(), false);
    // A counted request proves that base/d has been asked for, so the pause hits a running
    // transfer and not one yet to start.
    frames([&] { return Gets("base/d") > 0; });
    group->Pause(); // while base/d is on its way
    env.Runtime().StepFrames(5);
    EXPECT_FALSE(progress->sucess);
    EXPECT_EQ(Live("base/d"), "<none>") << "a paused transfer writes nothing";
    EXPECT_EQ(Gets("base/b"), 1);

    // The stall is lifted first so that the resumed request is answered at once.
    server.SetFault(Fault::None, "base/d");
    group->Resume();
    frames([&] { return progress->sucess; });
    EXPECT_TRUE(progress->sucess);
    EXPECT_EQ(Gets("base/b"), 1) << "what arrived before the pause is not fetched again";
    // base/a was current from the start and base/b arrived before the pause, so the resumed load
    // begins at 2.
    EXPECT_EQ(progress->startIndex, 2);
    EXPECT_EQ(Live("base/d"), Engine::Files::ReadText(serverRoot.Path() + "/base/d").value());
}

TEST_F(BaseUpdateTest, TheBackgroundLoaderWithNothingToLoadAnnouncesEachListOnce) {
    auto raised = std::make_shared<std::vector<std::string>>();
    for (const char* name : {"QuietLoadMustSucess", "QuietLoadPreSucess", "QuietLoadAllSucess"})
        EventUtil::EventDispatcher::AddEventListener(name, [raised, name] { raised->push_back(name); });
    using Framework::Asset::QuietDownLoadManager;
    QuietDownLoadManager* loader = QuietDownLoadManager::Inst();
    loader->SetQuietLoad();
    // With nothing to load the total is -1, not 0.
    EXPECT_EQ(loader->quietDownLoadInfo.totalCount(), -1);
    loader->QuietLoad();
    loader->QuietLoad();
    // After two calls the final event appears twice and the other two once each, so a listener for
    // QuietLoadAllSucess has to cope with repeats.
    EXPECT_EQ(*raised, (std::vector<std::string>{"QuietLoadMustSucess", "QuietLoadPreSucess",
                                                 "QuietLoadAllSucess", "QuietLoadAllSucess"}));
    EXPECT_EQ(loader->quietDownLoadInfo.loadingStatus, QuietDownLoadManager::LoadingStatus::Finish);
    EXPECT_TRUE(loader->canEnterGame());
    // The listeners would otherwise stay registered in the shared dispatcher for the tests that
    // follow.
    EventUtil::EventDispatcher::internal_Reset();
}

} // namespace
} // namespace AssetTest
