#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "src/assets/AssetBundle.h"
#include "src/assets/TextAsset.h"
#include "tests/assets/AssetTestSupport.h"

// Bundles and version files from outside that try to leave the data folder: archive members named
// "../x", "/x" or "x\y", archives cut short, and a version file naming a bundle "../x". The game reads
// members by name only and never joins them into a path, refuses what does not read with an error
// line, and writes nothing outside its data folder.
namespace AssetTest {
namespace {

using Framework::Asset::AssetBundle;
using Framework::Asset::AssetBundleManager;
using Framework::Asset::Res;
using Framework::Asset::TextAsset;

// Every file below `root`, relative to it.
std::vector<std::string> FilesBelow(const std::string& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

class HostileBundleTest : public ::testing::Test {
protected:
    void RunInit() {
        AssetBundleManager* manager = AssetBundleManager::Inst();
        Engine::Coroutine routine = manager->StartCoroutine(manager->Init());
        for (int frame = 0; frame < 10 && routine.IsRunning(); ++frame)
            env.Runtime().StepFrames(1);
        ASSERT_FALSE(routine.IsRunning());
    }
    // Nothing was written beside the data and shipped folders.
    void ExpectNothingOutside() {
        for (const std::string& file : FilesBelow(env.Root()))
            EXPECT_TRUE(file.rfind("data/", 0) == 0 || file.rfind("shipped/", 0) == 0) << file;
    }

    AssetEnvironment env;
};

TEST_F(HostileBundleTest, MembersThatNameOtherFoldersAreOnlyNames) {
    const std::string archive = env.Root() + "/shipped/hostile";
    WriteZip(archive, {{"../escape.json", "up"},
                       {"/absolute.json", "root"},
                       {"dir\\windows.json", "back"},
                       {"Goods.json", "goods"}});
    std::string error;
    auto bundle = AssetBundle::LoadFromFile(archive, "hostile", &error);
    ASSERT_TRUE(bundle) << error;
    for (const char* name : {"escape", "absolute", "Goods"})
        EXPECT_TRUE(bundle->LoadAsset(*Framework::Asset::AssetTypes::Of<TextAsset>(), name)) << name;
    bundle->Unload();
    EXPECT_FALSE(fs::exists(env.Root() + "/escape.json"));
    EXPECT_FALSE(fs::exists("/absolute.json"));
    ExpectNothingOutside();
}

struct CutCase {
    const char* name;
    int keepPercent; // of the archive's bytes
};

class CutArchive : public HostileBundleTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutArchive, IsRefusedWithTheReason) {
    const std::string whole = env.Root() + "/shipped/whole";
    WriteZip(whole, {{"Goods.json", std::string(5000, 'g')}, {"Panel.json", R"({"name": "Panel"})"}});
    const std::string bytes = Engine::Files::ReadText(whole).value();
    const std::string cut = env.Root() + "/shipped/cut";
    Engine::Files::WriteText(cut, bytes.substr(0, bytes.size() * GetParam().keepPercent / 100));
    std::string checkError, openError;
    EXPECT_FALSE(AssetBundle::CheckFile(cut, &checkError));
    EXPECT_FALSE(AssetBundle::LoadFromFile(cut, "cut", &openError));
    EXPECT_NE(openError.find("cannot open"), std::string::npos) << openError;
    EXPECT_EQ(checkError, openError);
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutArchive,
                         ::testing::Values(CutCase{"empty", 0}, CutCase{"half", 50},
                                           CutCase{"noDirectoryEnd", 98}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileBundleTest, AVersionFileNamingAFolderAboveIsRefusedAndTheRestIsInstalledInside) {
    AssetBundleVersionInfo shipped =
        WriteBundles(env.ShippedFolder(), "1.0.3", {{"table", {{"Goods.json", "shipped goods"}}}});
    // The version file as a forged package might hold it: a second bundle that would be copied above
    // the bundle folder, and a dependency that names one.
    std::string text = shipped.ToString();
    const std::string table = "\"table\":{";
    const size_t at = text.find(table);
    ASSERT_NE(at, std::string::npos) << text;
    text.insert(at, "\"../x\":{\"assetBundleName\":\"../x\",\"hashString\":\"\",\"size\":1},");
    Engine::Files::WriteText(env.ShippedFolder() + "/Version.txt", text);
    Engine::Files::WriteText(env.ShippedFolder() + "/../x", "outside");
    Engine::LogCapture log;
    RunInit();
    EXPECT_TRUE(log.Contains("Refused the bundle name __../x__")) << text;
    EXPECT_FALSE(fs::exists(env.BundleFolder() + "/../x"));
    Res::Init();
    auto goods = Res::LoadResource<TextAsset>("Table/Goods");
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->Text(), "shipped goods");
    for (const std::string& file : FilesBelow(env.Root()))
        EXPECT_TRUE(file.rfind("data/", 0) == 0 || file.rfind("shipped/", 0) == 0 || file == "x") << file;
}

} // namespace
} // namespace AssetTest
