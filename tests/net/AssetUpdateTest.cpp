/*
 * Drives the update query, the constants update and the base bundle update over real HTTP against
 * a test asset server on this machine. Each test prepares what the server offers, runs an update
 * coroutine frame by frame through Run, then checks the filled record, the loaded tables and how
 * many requests the server counted. The server counts and the manager's stored address carry over
 * between the passes of a loop, so the order of cases matters.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/net/HttpClient.h"
#include "src/assets/AssetBundleManager.h"
#include "src/assets/EngineHttpFetcher.h"
#include "src/net/AssetUpdateQuery.h"
#include "src/net/ConstUpdate.h"
#include "src/net/NetTransport.h"
#include "src/net/Reachability.h"
#include "src/net/UpdateReload.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"
#include "support/ShippedTablesScope.h"
#include "tests/assets/AssetTestSupport.h"
#include "tests/net/NetTestSupport.h"
#include "tools/asset_server/AssetServer.h"

namespace {

using AssetServerTool::AssetServer;
using AssetTest::AssetEnvironment;
using Framework::Asset::AssetBundleManager;
using UpgradeInfo = GameController::UpgradeInfo;

// The shipped constants table with another levelMax.
std::string GameConstWithLevelMax(int levelMax) {
    const std::string shipped =
        Engine::Files::ReadText(std::string(LV_SOURCE_DIR) + "/content/bundles/Table/GameConst.json").value();
    // A pattern that matches nothing would return the shipped text unchanged, so the tests rely on
    // levelMax being written as a plain integer.
    return std::regex_replace(shipped, std::regex("\"levelMax\": *[0-9]+"),
                              "\"levelMax\": " + std::to_string(levelMax));
}

// The update checks through the older channel against the test asset server, with the asset layer
// pointed at temporary folders.
class AssetUpdateTest : public ::testing::Test {
protected:
    AssetUpdateTest() : server(serverRoot.Path()) {}

    void SetUp() override {
        ASSERT_GT(server.Start(), 0);
        auto facts = std::make_unique<NetTest::FakeFacts>();
        Engine::DeviceFacts::SetSource(std::move(facts));
        // Forgetting comes after the new facts are in place, so that a reachability found earlier
        // isn't used with them.
        Net::Reachability::Forget();
        GameConfig& config = GameConfig::Inst();
        config.DebugEnable = false;
        config._serverType = GameConfig::ServerType::Local;
        config.LocalServer = server.Url() + "/";
        env.Runtime().Service<Engine::HttpClient>().SetWaitForReplies(true);
        Framework::Asset::InstallEngineHttpFetcher();
        AssetUpdateQuery::Install();
    }
    // The query, the fetcher, the facts and the tables are global and would outlive the fixture.
    // They are reset here while the server and the environment, which are members, still exist.
    void TearDown() override {
        AssetBundleManager::SetUpdateQuery({});
        Framework::Asset::WebFileRequest::SetHttpFetcher({});
        Engine::DeviceFacts::SetSource(nullptr);
        Net::Reachability::Forget();
        Table::Clear();
        Table::Inited = false;
    }

    // Steps the coroutine for at most 200 frames, so an update that never ends becomes a failure
    // instead of a hang. The ASSERT needs a function returning void, and when it fails it leaves
    // only Run, not the calling test.
    void Run(Engine::Routine routine) {
        Engine::Coroutine running = AssetBundleManager::Inst()->StartCoroutine(std::move(routine));
        for (int frame = 0; frame < 200 && running.IsRunning(); ++frame)
            env.Runtime().StepFrames(1);
        ASSERT_FALSE(running.IsRunning());
    }
    AssetBundleManager& manager() { return *AssetBundleManager::Inst(); }

    // Declaration order matters: the folder is built before the server that takes its path, and
    // destroyed after it.
    AssetTest::TempFolder serverRoot;
    AssetServer server;
    AssetEnvironment env;
};

TEST_F(AssetUpdateTest, TheQueryFillsTheRecordFromTheNormalAndTheChangedReply) {
    struct Case {
        bool changed;
        int assetUpdateType;
        std::string assetVersion, noticeContent;
    };
    for (const Case& c : {Case{false, 0, "1.0.0", ""}, Case{true, 1, "1.0.1", "New levels are ready."}}) {
        SCOPED_TRACE(c.changed ? "changed" : "normal");
        server.SetChangedReplies(c.changed);
        // A new record for each pass keeps values of the normal reply from passing as those of the
        // changed one.
        auto info = std::make_shared<UpgradeInfo>();
        Run(manager().Upgrade(info));
        EXPECT_EQ(info->assetUpdateType, c.assetUpdateType);
        EXPECT_EQ(info->appUpdateType, 0);
        EXPECT_EQ(info->assetUrl, server.Url());
        EXPECT_EQ(info->assetVersion, c.assetVersion);
        EXPECT_EQ(info->noticeContent, c.noticeContent);
    }
    EXPECT_EQ(server.Count("POST", "AppUpdate"), 2);
    EXPECT_EQ(manager().assetUrl(), server.Url()) << "the first reply's address is stored when none was";
}

TEST_F(AssetUpdateTest, AFailedQueryLeavesTheRecordAsItWas) {
    // Nothing is expected to listen on port 1, so the connection fails without any reply.
    GameConfig::Inst().LocalServer = "http://127.0.0.1:1/";
    auto info = std::make_shared<UpgradeInfo>();
    info->assetVersion = "kept";
    Run(manager().Upgrade(info));
    EXPECT_EQ(info->assetVersion, "kept");
    EXPECT_EQ(info->assetUpdateType, 0);
}

TEST_F(AssetUpdateTest, TheNoticeComesFromTheAppUpdateBeforeTheAssetUpdateAndAStoredAddressStays) {
    manager().assetUrl("https://stored.example/assets");
    struct Case {
        const char* reply;
        std::string title; // "<untouched>" when the notice fields are not filled
    };
    // With both updates offered the app notice wins, and with only an asset update the asset
    // notice is used. With neither, the notice fields stay as they were, although the third reply
    // carries a notice and a newer appVersion.
    const std::vector<Case> cases = {
        {R"({"appUpdateType":2,"assetUpdateType":1,"appNotice":{"noticeTitle":"app"},"assetNotice":{"noticeTitle":"asset"}})",
         "app"},
        {R"({"appUpdateType":0,"assetUpdateType":1,"appNotice":{"noticeTitle":"app"},"assetNotice":{"noticeTitle":"asset"}})",
         "asset"},
        {R"({"appUpdateType":0,"assetUpdateType":0,"appVersion":"2.0.0","assetNotice":{"noticeTitle":"asset"}})",
         "<untouched>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        UpgradeInfo info;
        // The marker tells a field that was left alone from one that was set to an empty string.
        info.noticeTitle = "<untouched>";
        Engine::Json reply = Engine::ParseJson(std::string(c.reply) + "").Value;
        reply["assetUrl"] = "https://new.example/assets";
        manager().ParseVersionInfoResponse(reply, "", "", &info);
        EXPECT_EQ(info.noticeTitle, c.title);
        EXPECT_EQ(info.assetUrl, "https://new.example/assets");
    }
    // A reply's address is stored only when none was there. The stored one stays in assetUrl,
    // while LatestAssetUrl follows the reply.
    EXPECT_EQ(manager().assetUrl(), "https://stored.example/assets");
    EXPECT_EQ(manager().LatestAssetUrl(), "https://new.example/assets");
}

TEST_F(AssetUpdateTest, TheConstantsAreReplacedOnlyByAChangedReplyAndNeverInDebugBuilds) {
    TestSupport::ShippedTablesScope tables;
    server.SetConstantsText(GameConstWithLevelMax(77));
    const int shipped = Table::GameConst.levelMax();
    // The requests member is a running total for the whole test: the normal pass makes it 1, the
    // debug pass sends nothing and leaves it at 1, and the changed pass makes it 2.
    struct Case {
        const char* what;
        bool changed, debug;
        int levelMax, requests;
    };
    // The changed case has to be last, because its 77 stays in the loaded table and the other two
    // expect the shipped value. The debug case also has changed replies on, so only the debug flag
    // can be what stops the update.
    for (const Case& c : {Case{"normal", false, false, shipped, 1}, Case{"debug", true, true, shipped, 1},
                          Case{"changed", true, false, 77, 2}}) {
        SCOPED_TRACE(c.what);
        server.SetChangedReplies(c.changed);
        GameConfig::Inst().DebugEnable = c.debug;
        Run(ConstUpdate::Update());
        EXPECT_EQ(Table::GameConst.levelMax(), c.levelMax);
        EXPECT_EQ(server.Count("POST", "ConstUpdate"), c.requests);
    }
}

TEST_F(AssetUpdateTest, ABaseUpdateReplacesTheStaleTableAndTheReloadReadsTheNewOne) {
    AssetTest::AssetBundleVersionInfo installed =
        env.InstallBundles({{"table", {{"GameConst.json", GameConstWithLevelMax(30)}}},
                            {"prefab/ui", {{"Panel.json", R"({"name":"Panel"})"}}}});
    AssetTest::WriteVersionFile(env.BundleFolder(), installed);
    Table::Inited = true;
    // Clearing drops any rows loaded before, so the next read takes 30 from the installed bundle.
    Table::Clear();
    EXPECT_EQ(Table::GameConst.levelMax(), 30);

    AssetTest::AssetBundleVersionInfo offered = AssetTest::WriteBundles(
        serverRoot.Path(), "1.0.1", {{"table", {{"GameConst.json", GameConstWithLevelMax(60)}}}});
    std::filesystem::create_directories(serverRoot.Path() + "/prefab");
    std::filesystem::copy_file(env.BundleFolder() + "/prefab/ui", serverRoot.Path() + "/prefab/ui");
    // The offered list reuses the installed entry for a byte-for-byte copy of the same file, so
    // prefab/ui counts as current and only the table bundle differs. The entry must be added
    // before the version file is written, or the server would offer a list without it.
    offered.GetGroup("base")->Add("prefab/ui", *installed.GetGroup("base")->AssetBundles.Find("prefab/ui"));
    AssetTest::WriteVersionFile(serverRoot.Path(), offered);

    auto progress = std::make_shared<ProgressInfo>();
    Run(manager().UpdateBaseAssetBundle(server.Url(), progress, true));
    ASSERT_TRUE(progress->sucess);
    EXPECT_EQ(Table::GameConst.levelMax(), 30) << "the loaded table stays until the reload";
    // The download replaces the bundle on disk only. The reload is what drops the loaded 30 and
    // reads 60 from the new bundle.
    UpdateReload::ReloadResourcesAndTables();
    EXPECT_EQ(Table::GameConst.levelMax(), 60);
    EXPECT_EQ(server.Count("GET", "table"), 1);
    EXPECT_EQ(server.Count("GET", "prefab/ui"), 0) << "a current bundle is not fetched again";
}

} // namespace
