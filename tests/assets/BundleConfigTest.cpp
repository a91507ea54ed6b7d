/*
 * Checks how bundle groups and the whole configuration answer path lookups, how an entry splits
 * its folder into pieces, how settings load, and which size limit each texture kind gets. The
 * lookup tests build their entries in memory through two helpers, while the cutting and settings
 * tests write real files first. The configuration instance is shared, so the settings test clears
 * it before each load that it wants to observe.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/assets/AssetBundleConfig.h"
#include "src/assets/TextureImportUtil.h"
#include "tests/assets/AssetTestSupport.h"

namespace AssetTest {
namespace {

using Framework::Asset::ReleaseMode;

// The same group name serves throughout, because no test here finds a group by it.
BundleGroup Group(std::vector<MultiBundleInfo> entries) {
    BundleGroup group;
    group.GroupName = "g";
    group.bundleInfos = std::move(entries);
    return group;
}

// The pieces are handed in ready-made instead of being found by update(), so lookups can be tested
// with no folder on disk.
MultiBundleInfo Cut(const std::string& path, bool base, std::vector<BundleInfo> pieces) {
    MultiBundleInfo entry(path, base, ReleaseMode::Immediate);
    entry.Multiple = true;
    entry.multipleView = true;
    entry.subBundleInfos = std::move(pieces);
    return entry;
}

TEST(BundleConfigTest, AppChannelAlwaysAnswersGooglePlayAndKeepsIt) {
    AssetBundleConfig config;
    // The field has to be read before the call, since AppChannel() overwrites it with the value it
    // returns.
    EXPECT_EQ(config.appChannel, Appchannel::AppStore);
    EXPECT_EQ(config.AppChannel(), Appchannel::GooglePlay);
    EXPECT_EQ(config.appChannel, Appchannel::GooglePlay);
}

TEST(BundleConfigTest, GroupLookupsVisitPiecesBeforeTheirEntry) {
    BundleGroup group =
        Group({Cut("UI", false, {{"UI/Main", true}, {"UI\\Shop", false}}), MultiBundleInfo("Table", true)});
    // Each entry's pieces come first, then the entry itself, with paths kept as written, backslash
    // included.
    EXPECT_EQ(group.GetBundlePaths(), (std::vector<std::string>{"UI/Main", "UI\\Shop", "UI", "Table"}));
    // The base flag is judged per path: "UI" is not base but its piece "UI/Main" is, so the piece
    // stays while "UI" and "UI\Shop" drop out.
    EXPECT_EQ(group.GetBundlePaths(GetBundleMethod::OnlyBase),
              (std::vector<std::string>{"UI/Main", "Table"}));
    ASSERT_NE(group.GetBundleInfo("ui/shop"), nullptr);
    // Group lookup ignores case and the direction of slashes, yet the returned Path keeps its
    // configured spelling.
    EXPECT_EQ(group.GetBundleInfo("ui/shop")->Path, "UI\\Shop");
    EXPECT_TRUE(group.IsBaseBundle("ui/main"));
    EXPECT_FALSE(group.IsBaseBundle("nothing"));
    // An unknown path and an entry built without a mode both give Common, so this answer alone
    // cannot show that a path exists.
    EXPECT_EQ(group.GetReleaseMode("nothing"), ReleaseMode::Common);
    EXPECT_EQ(group.GetReleaseMode("table"), ReleaseMode::Common);
}

TEST(BundleConfigTest, ConfigLookupsUseExactPathsAndThePathRule) {
    AssetBundleConfig config;
    config.Groups = {Group({Cut("UI", false, {{"UI/Main", true}})}), Group({MultiBundleInfo("Table", true)})};
    ASSERT_NE(config.GetAssetBundleInfo("UI/Main"), nullptr);
    EXPECT_EQ(config.GetAssetBundleInfo("ui/main"), nullptr) << "exact, not lower-cased";
    EXPECT_EQ(config.GetAssetBundleInfo(""), nullptr);
    ASSERT_NE(config.GuessBundleByAssetName("UI/Main/Panel"), nullptr);
    EXPECT_EQ(config.GuessBundleByAssetName("UI/Main/Panel")->Path, "UI/Main");
    // No piece covers "UI/Other", so the guess falls back to the entry "UI"; "UI/Main/Panel" above
    // stops at the piece.
    EXPECT_EQ(config.GuessBundleByAssetName("UI/Other/Panel")->Path, "UI");
    EXPECT_EQ(config.GuessBundleByAssetName("Table/Goods")->Path, "Table");
    EXPECT_EQ(config.GuessBundleByAssetName("table/goods"), nullptr);
}

TEST(BundleConfigTest, CuttingAFolderRebuildsPiecesOnlyWhenTheSwitchChanged) {
    TempFolder content;
    for (const char* file :
         {"UI/Main/a.json", "UI/Shop/deep/b.json", "UI/c.json", "UI/c.json.meta", "UI/.DS_Store"})
        Engine::Files::WriteText(content / file, "{}");
    Engine::Files::CreateDirectories(content / "UI/EmptyFolder");
    MultiBundleInfo entry("UI", true, ReleaseMode::Persistent);
    entry.Multiple = true;
    entry.update(content.Path());
    // One piece is expected per direct child that holds content: "UI/Shop/deep/b.json" counts
    // under "UI/Shop", the loose "UI/c.json" is its own piece, and the empty folder, the .meta
    // file and .DS_Store give none.
    std::vector<std::string> pieces;
    for (const BundleInfo& piece : entry.subBundleInfos) {
        pieces.push_back(piece.Path);
        EXPECT_TRUE(piece.BaseBundle);
        EXPECT_EQ(piece.releaseMode, ReleaseMode::Persistent);
    }
    EXPECT_EQ(pieces, (std::vector<std::string>{"UI/Main", "UI/Shop", "UI/c.json"}));

    Engine::Files::WriteText(content / "UI/New/d.json", "{}");
    entry.update(content.Path());
    // The new folder would make a fourth piece, but Multiple has not changed since the last
    // update().
    EXPECT_EQ(entry.subBundleInfos.size(), 3u) << "unchanged switch: no rebuild";
    entry.Multiple = false;
    entry.update(content.Path());
    EXPECT_TRUE(entry.subBundleInfos.empty());
}

TEST(BundleConfigTest, SettingsAreReadFromTheBuiltInResourcesOrFallBackToDefaults) {
    AssetEnvironment env;
    AssetBundleConfig::internal_SetInstance(nullptr);
    {
        // The capture has to exist before the first Inst() call, because that call does the
        // loading and logs the failure.
        Engine::LogCapture log;
        EXPECT_FALSE(AssetBundleConfig::Inst().UseAssetBundle);
        EXPECT_EQ(AssetBundleConfig::Inst().AssetVersion, "1.0.0");
        EXPECT_TRUE(log.Contains("Cannot read the asset bundle settings"));
    }
    Engine::Files::WriteText(env.Root() + "/builtin/Settings/AssetBundleConfig.json", R"({
        "AssetVersion": "2.1.0", "useAssetBundle": true, "EncryptKey": "0123456789abcdef",
        "Groups": [{"GroupName": "base", "bundleInfos": [{"Path": "Table", "releaseMode": 3}]}]})");
    // Without this second reset Inst() would keep returning the defaults loaded above and never
    // read the new file.
    AssetBundleConfig::internal_SetInstance(nullptr);
    const AssetBundleConfig& config = AssetBundleConfig::Inst();
    EXPECT_EQ(config.AssetVersion, "2.1.0");
    EXPECT_TRUE(config.UseAssetBundle);
    EXPECT_EQ(config.EncryptKey, "0123456789abcdef");
    ASSERT_EQ(config.Groups.size(), 1u);
    EXPECT_EQ(config.Groups[0].bundleInfos[0].releaseMode, ReleaseMode::Persistent);
}

TEST(BundleConfigTest, TheShippedSettingsParse) {
    auto config = AssetBundleConfig::LoadFromFile(std::string(LV_SOURCE_DIR) +
                                                  "/content/builtin/Settings/AssetBundleConfig.json");
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->UseAssetBundle);
    EXPECT_EQ(config->EncryptKey.size(), 16u);
    EXPECT_FALSE(config->Groups.empty());
}

TEST(TextureImportUtilTest, LargestSizePerKind) {
    // The last row casts a number that no other row names, to pin the fallback of 2048.
    const std::pair<TextureType, int> cases[] = {
        {TextureType::DEFAULT, 1024},     {TextureType::Spine, 1024},
        {TextureType::ParticleTex, 256},  {TextureType::Particle512Tex, 512},
        {TextureType::TerrainMask, 1024}, {static_cast<TextureType>(42), 2048},
    };
    for (const auto& [type, size] : cases)
        EXPECT_EQ(TextureImportUtil::textureMaxSize(type), size);
}

} // namespace
} // namespace AssetTest
