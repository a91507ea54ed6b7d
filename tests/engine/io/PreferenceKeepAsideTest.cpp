#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/FilePreferenceStore.h"
#include "engine/io/Files.h"
#include "engine/io/KeptAside.h"
#include "support/TempFolder.h"

namespace {

using Engine::FilePreferenceStore;
using Engine::Files;
using Engine::LogType;

// A store as a player leaves it: progress under a few keys.
std::string SavedStore(const std::filesystem::path& file) {
    {
        FilePreferenceStore store(file);
        store.SetInt("MusicOpen", 0);
        store.SetString("StorageData", R"({"StorageUserInfo":{"_Level":41}})");
        store.SetFloat("volume", 0.25f);
        EXPECT_TRUE(store.Save());
    }
    return *Files::ReadText(file);
}

struct CopiesCase {
    const char* name;
    std::vector<std::string> existing; // copies from earlier starts, each with contents of its own
    std::string expected;              // where this start's copy must go
};

class CutStore : public testing::TestWithParam<CopiesCase> {};

// The file is one byte short, as a write cut off by a full disk or a crash of another tool leaves it:
// it does not parse. Its bytes must survive as a copy, earlier copies untouched, and the store must
// start from defaults.
TEST_P(CutStore, IsKeptAsideByteForByteAndTheStoreStartsFromDefaults) {
    const CopiesCase& c = GetParam();
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.json";
    std::string whole = SavedStore(file);
    const std::string cut = whole.substr(0, whole.size() - 1);
    ASSERT_TRUE(Files::WriteText(file, cut));
    for (const auto& name : c.existing)
        ASSERT_TRUE(Files::WriteText(folder / name, "earlier copy " + name));

    Engine::LogCapture log;
    {
        FilePreferenceStore store(file);
        EXPECT_EQ(store.GetInt("MusicOpen", 1), 1);
        EXPECT_FALSE(store.HasKey("StorageData"));
        EXPECT_TRUE(store.Document().empty());
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Contains("kept as " + (folder / c.expected).string()));

        EXPECT_EQ(Files::ReadBytes(folder / c.expected), Files::ReadBytes(file)) << "byte for byte";
        EXPECT_EQ(Files::ReadText(folder / c.expected), cut);
        for (const auto& name : c.existing)
            EXPECT_EQ(Files::ReadText(folder / name), "earlier copy " + name);

        // The first save replaces the broken file; the copy stays.
        store.SetInt("MusicOpen", 1);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(FilePreferenceStore(file).GetInt("MusicOpen", 7), 1);
    EXPECT_EQ(Files::ReadText(folder / c.expected), cut);
    // A whole file opens without keeping anything again.
    EXPECT_EQ(Files::ListFiles(folder.Path()).size(), c.existing.size() + 2);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CutStore,
    testing::Values(CopiesCase{"FirstCopy", {}, "prefs.json.bad"},
                    CopiesCase{"AfterOne", {"prefs.json.bad"}, "prefs.json.bad.1"},
                    CopiesCase{"AfterTwo", {"prefs.json.bad", "prefs.json.bad.1"}, "prefs.json.bad.2"},
                    CopiesCase{"IntoAGap", {"prefs.json.bad.1"}, "prefs.json.bad"}),
    [](const testing::TestParamInfo<CopiesCase>& info) { return std::string(info.param.name); });

// A broken file with nothing changed afterwards is still replaced at the next save, so a second start
// does not keep a second copy of the same bytes.
TEST(FilePreferenceStoreKeepAside, ABrokenFileIsReplacedByTheNextSaveEvenWithoutChanges) {
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.json";
    ASSERT_TRUE(Files::WriteText(file, "[1,2]"));
    {
        FilePreferenceStore store(file);
        EXPECT_TRUE(store.IsDirty());
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(Files::ReadText(file), "{}");
    Engine::LogCapture log;
    FilePreferenceStore again(file);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(Files::Exists(folder / "prefs.json.bad.1"));
}

// Entries the store cannot hold would be gone after the next save: the file they came from is kept.
TEST(FilePreferenceStoreKeepAside, AFileWithDroppedEntriesIsKeptTooAndTheRestLoads) {
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.json";
    const std::string text = R"({"keep":3,"flag":true,"s":"x"})";
    ASSERT_TRUE(Files::WriteText(file, text));
    Engine::LogCapture log;
    FilePreferenceStore store(file);
    EXPECT_EQ(store.GetInt("keep"), 3);
    EXPECT_EQ(store.GetString("s"), "x");
    EXPECT_FALSE(store.HasKey("flag"));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_TRUE(log.Contains("1 of its entries were dropped"));
    EXPECT_EQ(Files::ReadText(folder / "prefs.json.bad"), text);
}

// When no copy can be made, the broken file must outlive the session rather than be overwritten; once
// a copy can be made, saving goes on.
TEST(FilePreferenceStoreKeepAside, NoSaveOverwritesTheFileUntilItsCopyIsMade) {
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.json";
    const std::string broken = "{\"StorageData\":\"lev";
    ASSERT_TRUE(Files::WriteText(file, broken));
    ASSERT_TRUE(Files::WriteText(folder / "prefs.json.bad", "0"));
    for (int n = 1; n < Engine::KeptAside::MaxCopies; ++n)
        ASSERT_TRUE(Files::WriteText(folder / ("prefs.json.bad." + std::to_string(n)), "0"));

    Engine::LogCapture log;
    FilePreferenceStore store(file);
    EXPECT_TRUE(log.Contains("could not be kept aside"));
    store.SetInt("fresh", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.SaveInBackground());
    EXPECT_TRUE(store.WaitForWrites());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(Files::ReadText(file), broken);

    ASSERT_TRUE(Files::DeleteFile(folder / "prefs.json.bad.500"));
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Files::ReadText(folder / "prefs.json.bad.500"), broken);
    EXPECT_EQ(FilePreferenceStore(file).GetInt("fresh"), 1);
}

// For a file that cannot even be read, the store moves it aside instead of copying its bytes.
TEST(KeptAside, MoveRenamesToTheFirstFreeNameAndKeepNeverReplacesACopy) {
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.json";
    ASSERT_TRUE(Files::WriteText(file, "one"));
    auto moved = Engine::KeptAside::Move(file);
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved, folder / "prefs.json.bad");
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::ReadText(*moved), "one");

    auto kept = Engine::KeptAside::Keep(file, "two");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, folder / "prefs.json.bad.1");
    EXPECT_EQ(Files::ReadText(*moved), "one");
    EXPECT_EQ(Files::ReadText(*kept), "two");

    std::string error;
    EXPECT_FALSE(Engine::KeptAside::Move(folder / "absent.json", &error));
    EXPECT_NE(error.find("absent.json"), std::string::npos);
}

} // namespace
