/*
 * Runs the bundler tool as a separate process and checks its exit status, its messages and the
 * bundles it writes. A shell helper captures output and status, and a second helper builds the
 * tool's command line. Some tests compare the written files with the version file, some load them
 * through the asset manager as the game does, and others feed bad configurations that must be
 * refused. The last test examines the bundles the build itself has produced, without running the
 * tool.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>

#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "src/assets/CachedAssetBundleContainer.h"
#include "src/assets/TextAsset.h"
#include "tests/assets/AssetTestSupport.h"

namespace AssetTest {
namespace {

using Framework::Asset::AssetBundleGroupInfo;
using Framework::Asset::AssetBundleManager;
using Framework::Asset::Res;
using Framework::Asset::TextAsset;

const std::string kFixture = std::string(LV_SOURCE_DIR) + "/tests/assets/fixtures/bundler";
// The build puts the tool next to the test executables' folder.
const std::string kBundler = std::string(LV_RUNTIME_DIR) + "/../tools/lv_bundler";

// A status of -1 means the command could not be started or did not exit normally.
struct CommandRun {
    int status = -1;
    std::string output;
};

CommandRun Command(const std::string& command) {
    CommandRun run;
    // Error output is merged into standard output, so messages are found whichever stream the tool
    // uses.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    // Reads until the command closes its end, so it can write everything before pclose() collects
    // its status.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    // pclose() returns a wait status, not the exit code. The code is valid only after a normal
    // exit: exit 2 gives 2, a kill by signal gives -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// The quotes keep paths with spaces in one piece, so the paths themselves must not hold a single
// quote. An empty `out` still arrives as an empty argument, which the usage check below relies on.
CommandRun Bundle(const std::string& config, const std::string& content, const std::string& out) {
    return Command("'" + kBundler + "' --verbose --config '" + config + "' --content '" + content +
                   "' --out '" + out + "'");
}

// md5sum's own answer, so the check does not lean on the code that wrote the hashes.
std::string Md5Sum(const std::string& file) {
    CommandRun run = Command("md5sum '" + file + "'");
    // md5sum prints the hash, then spaces and the file name, so the text before the first space is
    // the hash.
    return run.output.substr(0, run.output.find(' '));
}

class BundlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so a missing tool gives
        // this one message instead of many.
        if (!Engine::Files::IsFile(kBundler)) GTEST_FAIL() << "build lv_bundler first: " << kBundler;
    }
    TempFolder temp;
};

TEST_F(BundlerTest, EveryBundleMatchesItsHashAndSizeInTheVersionFile) {
    // Neither folder level exists yet, so the tool has to create both.
    const std::string out = temp / "shipped/android";
    CommandRun run = Bundle(kFixture + "/AssetBundleConfig.json", kFixture + "/content", out);
    ASSERT_EQ(run.status, 0) << run.output;
    // A missing version file turns into empty text here, which leaves the assertion below to
    // report it.
    auto version =
        AssetBundleVersionInfo::FromText(Engine::Files::ReadText(out + "/Version.txt").value_or(""));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->Version, "1.2.3");
    EXPECT_EQ(version->GetAllBundles(), (std::vector<std::string>{"table", "prefab/common", "prefab/ui",
                                                                  "texture/icons", "audio/music"}));
    for (const std::string& group : version->GetGroupNames())
        for (const auto& [name, entry] : version->GetGroup(group)->AssetBundles) {
            const std::string file = out + "/" + name;
            EXPECT_EQ(Md5Sum(file), entry.HashString) << name;
            // Size is in KiB, rounded up: 1024 bytes give (1024 + 1023) / 1024 = 1, and 1025 bytes
            // give 2.
            EXPECT_EQ(entry.Size, static_cast<int>((*Engine::Files::FileSize(file) + 1023) / 1024)) << name;
            EXPECT_EQ(entry.AssetBundleName, name);
        }
    const AssetBundleGroupInfo* base = version->GetGroup("base");
    EXPECT_TRUE(base->BaseGroup);
    EXPECT_EQ(base->Get("table").releaseMode, ReleaseMode::Persistent);
    EXPECT_EQ(base->Get("prefab/ui").DependenciesBundleNames, (std::vector<std::string>{"texture/icons"}));
    EXPECT_TRUE(base->Get("table").DependenciesBundleNames.empty());
    EXPECT_FALSE(version->GetGroup("music_2")->BaseGroup);
    EXPECT_EQ(version->GetGroup("music_2")->Get("audio/music").releaseMode, ReleaseMode::Immediate);
    ASSERT_TRUE(version->preloadConditions);
    EXPECT_EQ(version->preloadConditions->at(0).groupName, "music_2");

    // Unchanged content gives byte-identical bundles.
    const std::string again = temp / "again";
    ASSERT_EQ(Bundle(kFixture + "/AssetBundleConfig.json", kFixture + "/content", again).status, 0);
    // Comparing the version files is enough, because they carry the hash of each bundle.
    EXPECT_EQ(Engine::Files::ReadText(again + "/Version.txt"), Engine::Files::ReadText(out + "/Version.txt"));
}

TEST_F(BundlerTest, WhatItBuildsIsWhatTheGameLoads) {
    AssetEnvironment env;
    // The bundles go straight into the environment's shipped folder, and have to be there before
    // the manager's Init() runs.
    ASSERT_EQ(Bundle(kFixture + "/AssetBundleConfig.json", kFixture + "/content", env.ShippedFolder()).status,
              0);
    AssetBundleManager* manager = AssetBundleManager::Inst();
    Engine::Coroutine routine = manager->StartCoroutine(manager->Init());
    // Init() is a coroutine and advances only as frames are stepped. Two frames must finish it,
    // and Res::Init() comes after that.
    env.Runtime().StepFrames(2);
    ASSERT_FALSE(routine.IsRunning());
    Res::Init();
    auto goods = Res::LoadResource<TextAsset>("Table/Goods");
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->Text(), Engine::Files::ReadText(kFixture + "/content/Table/Goods.json"));
    Engine::GameObject* panel = Res::LoadResource<Engine::GameObject>("Prefab/UI/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->FindChild("root/icon"), nullptr);
    // Nothing here asks for an icon, so this bundle can be open only because "prefab/ui" lists it
    // as a dependency.
    EXPECT_NE(Res::Inst()->internal_Bundles()->GetCachedAssetBundle("texture/icons"), nullptr)
        << "its dependency opened with it";
}

TEST_F(BundlerTest, RefusesUnsafeNamesDuplicateAssetNamesAndCutsThePathRuleWouldMisread) {
    struct Case {
        const char* name;
        const char* bundles; // the bundleInfos array of one group
        std::vector<std::string> extraFiles;
        const char* message;
    };
    // Two rows depend on the order of the configured paths. With "UI" before "Ab", the file
    // "Ab/UI/x.json" is packed into "ab", but the path rule finds "UI" inside the path first and
    // would look in "ui". The asset could then not be loaded, so the tool has to refuse.
    const Case cases[] = {
        {"absolute", R"([{"Path": "/etc"}])", {}, "bundle path \"/etc\" is absolute or contains \"..\""},
        {"dot dot", R"([{"Path": "Table/../Prefab"}])", {}, "is absolute or contains \"..\""},
        {"dot dot in a piece", R"([{"Path": "..", "Multiple": true}])", {}, "is absolute or contains \"..\""},
        {"same name", R"([{"Path": "Table"}])", {"Table/Sub/Goods.txt"}, "holds two assets named \"goods\""},
        {"same name in other case",
         R"([{"Path": "Table"}])",
         {"Table/GOODS.txt"},
         "holds two assets named \"goods\""},
        {"outer bundle first",
         R"([{"Path": "Prefab"}, {"Path": "Prefab/UI"}])",
         {},
         "\"Prefab/UI/Panel.json\" is packed into bundle \"prefab/ui\" but the path rule looks for it in "
         "bundle \"prefab\""},
        {"name found inside another path",
         R"([{"Path": "UI"}, {"Path": "Ab"}])",
         {"UI/a.json", "Ab/UI/x.json"},
         "\"Ab/UI/x.json\" is packed into bundle \"ab\" but the path rule looks for it in bundle \"ui\""},
        {"twice", R"([{"Path": "Table"}, {"Path": "table"}])", {}, "configured twice"},
    };
    for (const Case& c : cases) {
        // Each case works on its own copy of the content, so added files do not reach the next
        // case or the fixture.
        TempFolder work;
        ASSERT_EQ(Command("cp -r '" + kFixture + "/content' '" + work.Path() + "/content'").status, 0);
        for (const std::string& file : c.extraFiles)
            Engine::Files::WriteText(work / ("content/" + file), "{}");
        const std::string config = work / "config.json";
        Engine::Files::WriteText(
            config,
            std::string(R"({"AssetVersion": "1.0.0", "Groups": [{"GroupName": "g", "bundleInfos": )") +
                c.bundles + "}]}");
        CommandRun run = Bundle(config, work / "content", work / "out");
        // Status 1 stands for refused input, as distinct from 2 for wrong usage, which another
        // test checks.
        EXPECT_EQ(run.status, 1) << c.name << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << "\n" << run.output;
        EXPECT_FALSE(Engine::Files::Exists(work / "out/Version.txt")) << c.name << ": nothing is written";
    }
}

TEST_F(BundlerTest, AssetsOutsideEveryBundleAndMissingFoldersAreNotedNotFatal) {
    const std::string config = temp / "config.json";
    Engine::Files::WriteText(config,
                             R"({"AssetVersion": "1.0.0", "Groups": [{"GroupName": "g", "bundleInfos": [
        {"Path": "Table"}, {"Path": "NotThere"}]}]})");
    CommandRun run = Bundle(config, kFixture + "/content", temp / "out");
    ASSERT_EQ(run.status, 0) << run.output;
    // Both notes are looked for in a run that succeeded: "Prefab" is left out of this
    // configuration, and "NotThere" has no folder.
    EXPECT_NE(run.output.find("\"Prefab/UI/Panel.json\" is in no configured bundle"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("\"NotThere\" names nothing"), std::string::npos) << run.output;
    EXPECT_EQ(Bundle(config, kFixture + "/content", "").status, 2) << "usage";
    // Overwrites the configuration with one that has no groups, which has to fail with status 1,
    // not with the usage status.
    Engine::Files::WriteText(config, R"({"AssetVersion": "1.0"})");
    EXPECT_EQ(Bundle(config, kFixture + "/content", temp / "out2").status, 1);
}

TEST_F(BundlerTest, TheBuildShipsCurrentBundlesThatServeEveryContentText) {
    // These bundles come from the build, so a stale or damaged one shows up as a hash mismatch.
    const std::string shipped = std::string(LV_RUNTIME_DIR) + "/shipped";
    auto version = AssetBundleVersionInfo::FromText(
        Engine::Files::ReadText(shipped + "/android/Version.txt").value_or(""));
    ASSERT_TRUE(version) << "the build writes " << shipped << "/android/Version.txt";
    for (const std::string& group : version->GetGroupNames())
        for (const auto& [name, entry] : version->GetGroup(group)->AssetBundles)
            EXPECT_EQ(Md5Sum(shipped + "/android/" + name), entry.HashString) << name;

    AssetEnvironment env;
    // The folder is switched before the manager starts, so Init() works on the build's bundles and
    // not on the environment's own.
    Engine::Paths::SetShippedFolder(shipped);
    Framework::Asset::FilePathTools::internal_Reset();
    AssetBundleManager* manager = AssetBundleManager::Inst();
    Engine::Coroutine routine = manager->StartCoroutine(manager->Init());
    env.Runtime().StepFrames(2);
    ASSERT_FALSE(routine.IsRunning());
    Res::Init();
    const std::string content = std::string(LV_SOURCE_DIR) + "/content/bundles";
    for (const std::string& file : Engine::Files::ListFiles(content)) {
        if (!file.ends_with(".json")) continue;
        // Turns a file name into an asset path by cutting the content folder with its slash, then
        // the five characters of ".json": "Table/Goods.json" becomes "Table/Goods".
        std::string path = file.substr(content.size() + 1);
        path.resize(path.size() - 5);
        // Both sides are optionals, so an asset that fails to load differs from its file and is
        // reported.
        EXPECT_EQ(Res::LoadText(path), Engine::Files::ReadText(file)) << path;
    }
}

} // namespace
} // namespace AssetTest
