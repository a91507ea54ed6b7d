/*
 * Checks which bundles the game runs on after start-up: those shipped with the package or those
 * already in the writable bundle folder. A test lays out both folders, runs the manager's Init
 * coroutine through RunInit and then compares files, version and log. A copy is built in a staging
 * folder and swapped in, with the old folder moved aside meanwhile, so several tests break that
 * sequence at one point and look at what is left. Later tests damage bundles before or after
 * start-up and check the repair. Tests that load assets call Res::Init after RunInit, when the
 * folder in use is settled.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "src/assets/TextAsset.h"
#include "tests/assets/AssetTestSupport.h"

namespace AssetTest {
namespace {

using Framework::Asset::AssetBundleManager;
using Framework::Asset::Res;
using Framework::Asset::TextAsset;

// Loads find these by path: "Table/Goods" is the entry Goods.json in the bundle table, and
// "Prefab/UI/Panel" is Panel.json in prefab/ui.
const std::vector<BundleSpec> kShipped = {
    {"table", {{"Goods.json", "shipped goods"}}},
    {"prefab/ui", {{"Panel.json", R"({"name": "Panel"})"}}},
    {"texture/big", {{"Atlas.json", std::string(20000, 'x')}}},
};

// One environment serves a whole test, so calling RunInit again stands for the next start of the
// game on the files left by the one before.
class StartupCopyTest : public ::testing::Test {
protected:
    // Writes the package's bundles and version file.
    AssetBundleVersionInfo Ship(const std::string& version,
                                const std::vector<BundleSpec>& bundles = kShipped) {
        // The version file records the bundles as they are now. A test that changes a bundle
        // afterwards creates a mismatch; one that edits the returned info has to write the version
        // file again.
        AssetBundleVersionInfo info = WriteBundles(env.ShippedFolder(), version, bundles);
        WriteVersionFile(env.ShippedFolder(), info);
        return info;
    }
    // A bundle folder as an earlier run left it, with a file only that run had.
    void Previous(const std::string& version) {
        AssetBundleVersionInfo info =
            WriteBundles(env.BundleFolder(), version, {{"table", {{"Goods.json", "old goods"}}}});
        WriteVersionFile(env.BundleFolder(), info);
        // No version file lists this extra file, so its presence tells whether the folder was kept
        // or replaced.
        Engine::Files::WriteText(env.BundleFolder() + "/downloaded/extra", "from an update");
    }
    void RunInit() {
        AssetBundleManager* manager = AssetBundleManager::Inst();
        Engine::Coroutine routine = manager->StartCoroutine(manager->Init());
        // Init is a coroutine and moves on as frames are stepped; the limit of 10 turns a routine
        // that hangs into a failure.
        for (int frame = 0; frame < 10 && routine.IsRunning(); ++frame)
            env.Runtime().StepFrames(1);
        ASSERT_FALSE(routine.IsRunning()) << "the start-up routine must end";
    }
    std::string Folder(const std::string& name) const { return env.BundleFolder() + "/" + name; }
    std::string VersionText() const {
        return Engine::Files::ReadText(Folder("Version.txt")).value_or("<none>");
    }
    std::string ShippedVersionText() const {
        return Engine::Files::ReadText(env.ShippedFolder() + "/Version.txt").value_or("<none>");
    }
    // Expects a completed copy: the same version text and bundle hashes as in the package, and no
    // working folder left over.
    void ExpectShippedCopy() {
        EXPECT_EQ(VersionText(), ShippedVersionText());
        for (const BundleSpec& bundle : kShipped)
            EXPECT_EQ(Md5Of(Folder(bundle.name)), Md5Of(env.ShippedFolder() + "/" + bundle.name))
                << bundle.name;
        EXPECT_FALSE(Engine::Files::Exists(Folder("downloaded/extra"))) << "the folder is emptied first";
        EXPECT_FALSE(Engine::Files::Exists(AssetBundleManager::StagingFolder()));
        EXPECT_FALSE(Engine::Files::Exists(AssetBundleManager::ReplacedFolder()));
    }
    // Expects that the earlier folder survived. The version texts differ even when both say 1.0.3,
    // because the earlier folder lists other bundles than the package. The version passed in is
    // the one the manager must report.
    void ExpectPreviousKept(const std::string& version) {
        EXPECT_NE(VersionText(), ShippedVersionText());
        EXPECT_TRUE(Engine::Files::Exists(Folder("downloaded/extra")));
        EXPECT_EQ(AssetBundleManager::Inst()->GetVersion(), version);
        EXPECT_FALSE(Engine::Files::Exists(AssetBundleManager::StagingFolder()));
    }

    AssetEnvironment env;
};

TEST(StartupCopyDecisionTest, TheShippedBundlesReplaceTheFolderOnlyWhenNewerOrWhenTheFolderHasNoVersion) {
    struct Case {
        const char* name;
        const char* writable; // the writable Version.txt; nullptr for none
        const char* inUse;    // the version in use afterwards
        bool copied;
    };
    // The package is 1.0.3 throughout. Parts compare as numbers, so 1.0.10 is newer although it
    // sorts before 1.0.3 as text. "1.0" lacks a part and counts as no version, which leads to a
    // copy. The key is accepted as "version" and as "Version".
    const Case cases[] = {
        {"first run", nullptr, "1.0.3", true},
        {"older", R"({"version": "1.0.2"})", "1.0.3", true},
        {"empty file", "", "1.0.3", true},
        {"not json", "{not json", "1.0.3", true},
        {"no valid version", R"({"version": "1.0"})", "1.0.3", true},
        {"equal", R"({"version": "1.0.3"})", "1.0.3", false},
        {"newer patch", R"({"Version": "1.0.10"})", "1.0.10", false},
        {"newer major", R"({"version": "2.0.0"})", "2.0.0", false},
    };
    for (const Case& c : cases) {
        // A new environment for each case gives empty folders and a manager that has not read a
        // version yet, which the EmptyVersionInfo check confirms.
        AssetEnvironment local;
        WriteVersionFile(local.ShippedFolder(), WriteBundles(local.ShippedFolder(), "1.0.3", kShipped));
        if (c.writable) Engine::Files::WriteText(local.BundleFolder() + "/Version.txt", c.writable);
        AssetBundleManager* manager = AssetBundleManager::Inst();
        EXPECT_EQ(manager->GetVersion(), "EmptyVersionInfo") << c.name;
        Engine::Coroutine routine = manager->StartCoroutine(manager->Init());
        local.Runtime().StepFrames(3);
        ASSERT_FALSE(routine.IsRunning()) << c.name;
        const std::string now = Engine::Files::ReadText(local.BundleFolder() + "/Version.txt").value_or("");
        const std::string package =
            Engine::Files::ReadText(local.ShippedFolder() + "/Version.txt").value_or("");
        // In the equal case the writable text holds just the version while the package's also
        // lists bundles, so equal texts do mean a copy.
        EXPECT_EQ(now == package, c.copied) << c.name;
        // The test put no bundle into the writable folder, so this one can come only from a copy.
        EXPECT_EQ(Engine::Files::Exists(local.BundleFolder() + "/texture/big"), c.copied) << c.name;
        EXPECT_EQ(manager->GetVersion(), c.inUse) << c.name;
        EXPECT_TRUE(AssetBundleConfig::Inst().UseAssetBundle) << c.name;
    }
}

TEST_F(StartupCopyTest, AfterACopyTheFolderHoldsExactlyTheShippedBundlesAndLoadsComeFromIt) {
    Ship("1.0.3");
    Previous("1.0.2");
    RunInit();
    ExpectShippedCopy();
    Res::Init();
    // The text tells the source: the earlier folder's table bundle holds "old goods".
    auto goods = Res::LoadResource<TextAsset>("Table/Goods");
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->Text(), "shipped goods");
}

TEST_F(StartupCopyTest, ACopyThatFailsHalfWayLeavesThePreviousFolderInUse) {
    Ship("1.0.3");
    Previous("1.0.2");
    // The second of three bundles cannot be read: the first is copied, the third too, the copy fails.
    const std::string second = env.ShippedFolder() + "/prefab/ui";
    std::filesystem::rename(second, second + ".away");
    // A directory under the bundle's name leaves the path in existence but makes reading it as a
    // file fail.
    Engine::Files::CreateDirectories(second);
    Engine::LogCapture log;
    RunInit();
    ExpectPreviousKept("1.0.2");
    EXPECT_TRUE(log.Contains("the previous bundle folder stays in use"));
    Res::Init();
    EXPECT_EQ(Res::LoadResource<TextAsset>("Table/Goods")->Text(), "old goods");

    // The next start, with the package readable again, copies.
    Engine::Files::DeleteDirectory(second);
    std::filesystem::rename(second + ".away", second);
    RunInit();
    ExpectShippedCopy();
}

TEST_F(StartupCopyTest, AShippedBundleThatDoesNotMatchItsHashIsRejected) {
    AssetBundleVersionInfo shipped = Ship("1.0.3");
    Previous("1.0.2");
    // Rewritten after Ship, so the version file still holds the hash of the first content and the
    // copied bundle fails its check.
    WriteZip(env.ShippedFolder() + "/prefab/ui", {{"Panel.json", R"({"name": "Tampered"})"}});
    Engine::LogCapture log;
    RunInit();
    ExpectPreviousKept("1.0.2");
    EXPECT_TRUE(log.Contains("DownLoadFile: md5 error:prefab/ui"));
}

TEST_F(StartupCopyTest, HashesCompareWithoutRegardToLetterCase) {
    AssetBundleVersionInfo shipped = WriteBundles(env.ShippedFolder(), "1.0.3", kShipped);
    // Changes the hashes in the version file alone; the bundles keep their bytes, so a
    // case-sensitive comparison would reject the copy.
    for (auto& [name, entry] : shipped.GetGroup("base")->AssetBundles)
        for (char& c : entry.HashString)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    WriteVersionFile(env.ShippedFolder(), shipped);
    RunInit();
    ExpectShippedCopy();
}

TEST_F(StartupCopyTest, AFailedFirstCopyLeavesNoFolderThatTheNextStartTakesAsCurrent) {
    Ship("1.0.3");
    Engine::Files::DeleteFile(env.ShippedFolder() + "/texture/big");
    RunInit();
    // A version file left here would make the next start find version 1.0.3, equal to the package,
    // and skip the copy although a bundle is missing.
    EXPECT_FALSE(Engine::Files::Exists(Folder("Version.txt")));
    EXPECT_FALSE(Engine::Files::Exists(AssetBundleManager::StagingFolder()));
}

TEST_F(StartupCopyTest, LeftoversOfAnInterruptedCopyAreNeverTakenAsCurrent) {
    Ship("1.0.3");
    Previous("1.0.3");
    // A run that died while staging: some bundles, no version file.
    Engine::Files::WriteText(AssetBundleManager::StagingFolder() + "/table", "half a bundle");
    // The versions are equal, so no copy is due, yet the leftover staging folder still has to be
    // removed.
    RunInit();
    ExpectPreviousKept("1.0.3");

    // A run that died between moving the old folder aside and moving the new one in.
    std::filesystem::rename(env.BundleFolder(), AssetBundleManager::ReplacedFolder());
    RunInit();
    ExpectPreviousKept("1.0.3");
    EXPECT_FALSE(Engine::Files::Exists(AssetBundleManager::ReplacedFolder()));
}

TEST_F(StartupCopyTest, ABundleCutShortByALostWriteMakesTheFolderCountAsOutOfDate) {
    Ship("1.0.3");
    AssetBundleVersionInfo previous = WriteBundles(
        env.BundleFolder(), "1.0.3", {{"texture/big", {{"Atlas.json", std::string(5000, 'y')}}}});
    WriteVersionFile(env.BundleFolder(), previous);
    // Emptied after the version file was written. Sizes are recorded in kilobytes rounded up, so a
    // bundle with content has at least 1 and the empty file has 0.
    Engine::Files::WriteText(Folder("texture/big"), "");
    Engine::LogCapture log;
    RunInit();
    EXPECT_TRUE(log.Contains("The bundle texture/big does not have the size"));
    EXPECT_EQ(VersionText(), ShippedVersionText());
}

// Lines that must reach the log in every build, not only with debugging on.
void DebugLoggingOff() {
    // Installs a fresh configuration in place of the current one, so settings other than
    // DebugEnable go back to their defaults as well.
    auto game = std::make_unique<GameConfig>();
    game->DebugEnable = false;
    GameConfig::internal_SetInstance(std::move(game));
}

// The count must not exceed the file's size; the subtraction is unsigned and would wrap round to a
// huge size.
void CutShort(const std::string& file, std::uintmax_t bytes) {
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - bytes);
}

TEST_F(StartupCopyTest, AKeptBundleMissingItsLastBytesIsCorruptAndTheShippedBundlesReplaceIt) {
    Ship("1.0.3");
    // The same version as the package, so only the check of the kept folder can bring a copy.
    AssetBundleVersionInfo kept = WriteBundles(
        env.BundleFolder(), "1.0.3", {{"table", {{"Goods.json", "kept goods " + std::string(3000, 'k')}}}});
    WriteVersionFile(env.BundleFolder(), kept);
    Engine::Files::WriteText(Folder("downloaded/extra"), "from an update");
    const std::uintmax_t whole = std::filesystem::file_size(Folder("table"));
    // A zip archive keeps its end record in its last bytes, so losing 10 of them makes it
    // impossible to open.
    CutShort(Folder("table"), 10);
    // Guards the test itself: a cut from 500 to 490 bytes stays at 1 KB, but one from 1030 to 1020
    // would drop from 2 to 1, and the size check would then find the damage instead of the opening
    // of the archive.
    ASSERT_EQ((whole - 10 + 1023) / 1024,
              static_cast<std::uintmax_t>(kept.GetGroup("base")->Get("table").Size))
        << "the cut file still has the recorded size in kilobytes";

    DebugLoggingOff();
    Engine::LogCapture log;
    RunInit();
    EXPECT_TRUE(log.Contains("The bundle table is corrupt (cannot open " + Folder("table") + ": "));
    EXPECT_TRUE(log.Contains("Not a zip archive")) << "libzip's own reason is kept";
    EXPECT_TRUE(log.Contains("the shipped bundles replace its folder"));
    ExpectShippedCopy();
    Res::Init();
    auto goods = Res::LoadResource<TextAsset>("Table/Goods");
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->Text(), "shipped goods");
}

TEST_F(StartupCopyTest, AnIntactKeptFolderIsNotCopiedAgain) {
    Ship("1.0.3");
    RunInit();
    // The first start has made the copy; this file marks the folder so that a second copy would be
    // noticed.
    Engine::Files::WriteText(Folder("downloaded/extra"), "from an update");
    Engine::LogCapture log;
    RunInit();
    EXPECT_TRUE(Engine::Files::Exists(Folder("downloaded/extra"))) << "the folder was not replaced";
    EXPECT_FALSE(log.Contains("is corrupt"));
    EXPECT_FALSE(log.Contains("the shipped bundles replace its folder"));
}

TEST_F(StartupCopyTest, ABundleFoundCorruptWhileRunningIsReplacedFromThePackageOrRefused) {
    Ship("1.0.3");
    RunInit();
    Res::Init();
    DebugLoggingOff();
    // The damage comes after start-up, so its checks have passed and the load itself has to find
    // it.
    CutShort(Folder("table"), 3);
    {
        // Each capture ends with its block. The repair message is expected twice, and a capture
        // spanning both loads would let the first message satisfy the second check.
        Engine::LogCapture log;
        auto goods = Res::LoadResource<TextAsset>("Table/Goods");
        EXPECT_TRUE(log.Contains("AssetBundle __" + Folder("table") + "__ is corrupt: cannot open"));
        EXPECT_TRUE(log.Contains("Not a zip archive"));
        EXPECT_TRUE(log.Contains("The bundle table was corrupt; its shipped copy replaces it"));
        ASSERT_TRUE(goods);
        EXPECT_EQ(goods->Text(), "shipped goods");
        EXPECT_EQ(Md5Of(Folder("table")), Md5Of(env.ShippedFolder() + "/table"));
    }

    // Damage inside an entry's data leaves the directory whole: the read fails, and the same repair
    // follows.
    Res::Inst()->UnloadAll();
    std::string bytes = *Engine::Files::ReadText(Folder("table"));
    // The first entry's data follows its 30-byte local header, its name and its extra field.
    auto u16 = [&](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(bytes[at]) |
                                   static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    // Offsets 26 and 28 of the local header hold the lengths of the name and the extra field. With
    // the 10 letters of Goods.json and no extra field the data starts at 30 + 10 + 0 = 40.
    const size_t data = 30 + u16(26) + u16(28);
    // XOR with a nonzero value is certain to change the byte, and the file keeps its length, so a
    // size check would not notice.
    bytes[data + 1] = static_cast<char>(bytes[data + 1] ^ 0x5A);
    Engine::Files::WriteText(Folder("table"), bytes);
    {
        Engine::LogCapture log;
        auto goods = Res::LoadResource<TextAsset>("Table/Goods");
        EXPECT_TRUE(log.Contains("Cannot read Goods.json in the bundle table: "));
        EXPECT_TRUE(log.Contains("The bundle table was corrupt; its shipped copy replaces it"));
        ASSERT_TRUE(goods);
        EXPECT_EQ(goods->Text(), "shipped goods");
    }

    // A bundle whose recorded content the package does not have (an update changed it) is refused.
    AssetBundleVersionInfo updated = *AssetBundleManager::Inst()->VersionInfo();
    // A reference into the copied version info, so the new hash is part of what is handed to the
    // manager two lines below.
    AssetBundleInfo& panel = *updated.GetGroup("base")->AssetBundles.Find("prefab/ui");
    panel.HashString = "0123456789abcdef0123456789abcdef";
    AssetBundleManager::Inst()->internal_SetVersionInfo(updated);
    Engine::Files::WriteText(Folder("prefab/ui"), "not an archive at all");
    Engine::LogCapture log;
    // The shipped prefab/ui is intact, but its hash is not the recorded one. Putting it in would
    // silently undo an update, so the load returns nothing.
    EXPECT_FALSE(Res::LoadResource<Engine::GameObject>("Prefab/UI/Panel"));
    EXPECT_TRUE(log.Contains("AssetBundle __" + Folder("prefab/ui") + "__ is corrupt: cannot open"));
    EXPECT_TRUE(log.Contains("The bundle prefab/ui is corrupt and the package has no copy of its recorded "
                             "content; it is refused"));
    // The refused file is left as it was found.
    EXPECT_EQ(Engine::Files::ReadText(Folder("prefab/ui")), "not an archive at all");
    // The folder is no longer trusted: the next start runs on the package's bundles again.
    EXPECT_TRUE(log.Contains("the next start copies the shipped bundles"));
    // Without a version file the next start behaves like a first run and copies, whatever the
    // version was.
    EXPECT_FALSE(Engine::Files::IsFile(Folder("Version.txt")));
    RunInit();
    ExpectShippedCopy();
}

TEST_F(StartupCopyTest, UnsafeBundleNamesInTheShippedVersionFileAreNotCopied) {
    AssetBundleVersionInfo shipped = Ship("1.0.3");
    // Added after Ship and then written out, so the package's version file asks for a path outside
    // the bundle folder.
    shipped.GetGroup("base")->Add("../escape", AssetBundleInfo(ReleaseMode::Common, "../escape", {}, "0"));
    WriteVersionFile(env.ShippedFolder(), shipped);
    Engine::LogCapture log;
    RunInit();
    EXPECT_TRUE(log.Contains("Refused the bundle name __../escape__"));
    EXPECT_FALSE(Engine::Files::Exists(env.Root() + "/data/DownLoad/escape"));
    // The bad name is skipped on its own; start-up still ends on the shipped version.
    EXPECT_EQ(AssetBundleManager::Inst()->GetVersion(), "1.0.3");
}

TEST_F(StartupCopyTest, WithoutAUsableShippedVersionFileStartUpEndsAndKeepsTheFolder) {
    Previous("1.0.2");
    for (const char* text : {"", "{\"version\": \"one\"}"}) {
        // An empty text is not written, so that round runs with no shipped version file at all;
        // the other round has a file whose version is not a number.
        if (*text) Engine::Files::WriteText(env.ShippedFolder() + "/Version.txt", text);
        Engine::LogCapture log;
        RunInit();
        EXPECT_TRUE(log.Contains("the bundle folder stays as it is")) << text;
        ExpectPreviousKept("1.0.2");
    }
}

TEST_F(StartupCopyTest, TheAssetAddressIsKeptInThePreferences) {
    AssetBundleManager* manager = AssetBundleManager::Inst();
    EXPECT_EQ(manager->assetUrl(), "");
    manager->assetUrl("https://assets.example/v1");
    manager->assetUrl("");
    EXPECT_EQ(manager->assetUrl(), "https://assets.example/v1");
    // Read from the preferences directly, so an address held just in the manager's memory would
    // fail here.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("AssetUrlKey"), "https://assets.example/v1");
    EXPECT_TRUE(manager->GetMustGroups().empty());
}

} // namespace
} // namespace AssetTest
