/*
 * Runs one set of expectations against the memory store and the file store, then covers what is
 * particular to each and the static PlayerPrefs front. A test writes through the PreferenceStore
 * interface, saves, and asks its StoreKind for a second store that sees only what was saved.
 * Comparing the two separates pending changes from persisted ones. The PlayerPrefs tests swap a
 * process-wide store and must put the earlier one back.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/FilePreferenceStore.h"
#include "engine/io/Files.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "support/TempFolder.h"

namespace {

using Engine::FilePreferenceStore;
using Engine::Json;
using Engine::MemoryPreferenceStore;
using Engine::PreferenceStore;

// Both stores must behave the same; the file store is also reopened from disk.
class StoreKind {
public:
    // Kinds are owned through a pointer to this base, and FileKind's folder is cleaned up only if
    // the derived destructor runs.
    virtual ~StoreKind() = default;
    virtual std::unique_ptr<PreferenceStore> Open() = 0;
    // What a new process would see after the last Save.
    virtual std::unique_ptr<PreferenceStore> Reopen(PreferenceStore& saved) = 0;
};

// Imitates a restart by building a new store from the contents of the last successful save,
// leaving out changes still pending in the old one.
class MemoryKind : public StoreKind {
public:
    std::unique_ptr<PreferenceStore> Open() override { return std::make_unique<MemoryPreferenceStore>(); }
    std::unique_ptr<PreferenceStore> Reopen(PreferenceStore& saved) override {
        // The cast holds because the tests pass in only stores that came from this kind's own
        // Open.
        return std::make_unique<MemoryPreferenceStore>(static_cast<MemoryPreferenceStore&>(saved).Saved());
    }
};

class FileKind : public StoreKind {
public:
    std::unique_ptr<PreferenceStore> Open() override {
        return std::make_unique<FilePreferenceStore>(m_folder / "prefs.json");
    }
    // The argument is not needed: both stores use the same path, so the disk carries the saved
    // state from one to the other.
    std::unique_ptr<PreferenceStore> Reopen(PreferenceStore&) override { return Open(); }

private:
    // Lives as long as the kind, so the file is still there for each reopening within a test.
    TestSupport::TempFolder m_folder;
};

// The parameter picks the kind: true for the file store, false for the memory store.
class PreferenceStoreTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            m_kind = std::make_unique<FileKind>();
        else
            m_kind = std::make_unique<MemoryKind>();
        m_store = m_kind->Open();
    }
    // Declared before the store so that it is destroyed after it; the file store's folder
    // therefore outlives the store using it.
    std::unique_ptr<StoreKind> m_kind;
    std::unique_ptr<PreferenceStore> m_store;
};

// Covers the ends of the int range, floats that must come back exactly, text outside ASCII and the
// empty string.
TEST_P(PreferenceStoreTest, AllThreeTypesSurviveASaveAndReopen) {
    PreferenceStore& s = *m_store;
    s.SetInt("MusicOpen", 1);
    s.SetInt("min", std::numeric_limits<int>::min());
    s.SetInt("max", std::numeric_limits<int>::max());
    s.SetFloat("defaultCameraSizeKey", 30.0f);
    s.SetFloat("tenth", 0.1f);
    s.SetFloat("odd", 7.038531e-26f);
    // JSON has no literal for NaN or infinity, so the file store needs a form of its own for them.
    s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s.SetFloat("-inf", -std::numeric_limits<float>::infinity());
    s.SetString("StorageData", R"({"StorageAccountInfo":{"_Uid":"灯"}})");
    s.SetString("empty", "");
    ASSERT_TRUE(s.Save());
    EXPECT_FALSE(s.IsDirty());

    auto reopened = m_kind->Reopen(s);
    // The live store is checked along with the reopened one, so saving must not alter what is in
    // memory either.
    for (PreferenceStore* store : {&s, reopened.get()}) {
        EXPECT_EQ(store->GetInt("MusicOpen", 7), 1);
        EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
        EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
        EXPECT_EQ(store->GetFloat("defaultCameraSizeKey"), 30.0f);
        EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
        EXPECT_EQ(store->GetFloat("odd"), 7.038531e-26f);
        // NaN never equals itself, so EXPECT_EQ could not be used here.
        EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
        EXPECT_EQ(store->GetFloat("-inf"), -std::numeric_limits<float>::infinity());
        EXPECT_EQ(store->GetString("StorageData"), R"({"StorageAccountInfo":{"_Uid":"灯"}})");
        EXPECT_TRUE(store->HasKey("empty"));
        // A stored empty string is a value, not a missing key, so the default is not returned.
        EXPECT_EQ(store->GetString("empty", "default"), "");
        EXPECT_FALSE(store->IsDirty());
    }
}

// Values are never converted between types: an int 5 read as a float gives the default, and the
// string "7" read as an int does too.
TEST_P(PreferenceStoreTest, MissingKeysAndOtherTypesAnswerTheDefault) {
    PreferenceStore& s = *m_store;
    s.SetInt("int", 5);
    s.SetFloat("float", 2.5f);
    s.SetString("string", "7");
    EXPECT_EQ(s.GetString("int", "d"), "d");
    EXPECT_EQ(s.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(s.GetInt("float", -1), -1);
    EXPECT_EQ(s.GetString("float", "d"), "d");
    EXPECT_EQ(s.GetInt("string", -1), -1);
    EXPECT_EQ(s.GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(s.GetInt("none", 3), 3);
    EXPECT_EQ(s.GetInt("none"), 0);
    EXPECT_EQ(s.GetFloat("none"), 0.0f);
    EXPECT_EQ(s.GetString("none"), "");

    // Setting another type replaces the value and its type.
    s.SetString("int", "now text");
    EXPECT_EQ(s.GetInt("int", -1), -1);
    EXPECT_EQ(s.GetString("int"), "now text");
}

TEST_P(PreferenceStoreTest, HasDeleteAndDeleteAllPersist) {
    PreferenceStore& s = *m_store;
    s.SetInt("EnterTime_Level4", 2);
    s.SetInt("EnterTime_Level5", 1);
    s.SetString("DefaultLang", "x");
    ASSERT_TRUE(s.Save());
    s.DeleteKey("EnterTime_Level4");
    EXPECT_FALSE(s.HasKey("EnterTime_Level4"));
    EXPECT_TRUE(s.HasKey("EnterTime_Level5"));
    ASSERT_TRUE(s.Save());
    auto reopened = m_kind->Reopen(s);
    // Checks that the deletion reached the saved state, since a store that only added or replaced
    // keys on saving would bring the key back.
    EXPECT_FALSE(reopened->HasKey("EnterTime_Level4"));
    EXPECT_EQ(reopened->GetInt("EnterTime_Level5"), 1);

    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("EnterTime_Level5"));
    ASSERT_TRUE(s.Save());
    EXPECT_FALSE(m_kind->Reopen(s)->HasKey("DefaultLang"));
}

TEST_P(PreferenceStoreTest, ChangesArePendingUntilSave) {
    PreferenceStore& s = *m_store;
    EXPECT_FALSE(s.IsDirty());
    // Deleting what is not there changes nothing, so it must not mark the store dirty and cause a
    // needless write.
    s.DeleteKey("absent");
    s.DeleteAll();
    EXPECT_FALSE(s.IsDirty());
    s.SetInt("a", 1);
    EXPECT_TRUE(s.IsDirty());
    // Before the save a new process would not see the key, although the live store already holds
    // it.
    EXPECT_FALSE(m_kind->Reopen(s)->HasKey("a"));
    ASSERT_TRUE(s.Save());
    EXPECT_TRUE(m_kind->Reopen(s)->HasKey("a"));
}

// testing::Bool() yields false and true; the lambda turns them into readable suffixes for the test
// names.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "File" : "Memory";
                         });

TEST(MemoryPreferenceStore, WritesOnlyWhenSomethingChangedAndRetriesAfterAFailure) {
    MemoryPreferenceStore store;
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.WriteCount(), 0);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    // The second save finds nothing changed and skips the write, which is why the count stays at
    // 1.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.WriteCount(), 1);

    store.SetFailWrites(true);
    store.SetInt("a", 2);
    EXPECT_FALSE(store.Save());
    // A failed write keeps the change pending and leaves the earlier saved value, 1, in place, so
    // a later Save can try again without another Set.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.Saved()["a"], 1);
    store.SetFailWrites(false);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.Saved()["a"], 2);
    // Only successful writes count: one for the value 1 and one for the retry with 2.
    EXPECT_EQ(store.WriteCount(), 2);
}

// A first start is no error: nothing is logged, and saving an unchanged empty store succeeds
// without creating a file.
TEST(FilePreferenceStore, MissingFileOpensEmptyWithoutComplaint) {
    TestSupport::TempFolder folder;
    Engine::LogCapture log;
    FilePreferenceStore store(folder / "prefs.json");
    EXPECT_TRUE(store.Document().empty());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(Engine::Files::Exists(folder / "prefs.json"));
    EXPECT_TRUE(log.Lines().empty());
}

// Each parameter is the full contents of a file that cannot be used as a store.
class BrokenFileTable : public testing::TestWithParam<std::string> {};

TEST_P(BrokenFileTable, OpensEmptyAndLogsAnError) {
    TestSupport::TempFolder folder;
    ASSERT_TRUE(Engine::Files::WriteText(folder / "prefs.json", GetParam()));
    Engine::LogCapture log;
    FilePreferenceStore store(folder / "prefs.json");
    EXPECT_TRUE(store.Document().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("prefs.json"));

    // A broken file does not block the store: the next save replaces it with a readable one.
    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(FilePreferenceStore(folder / "prefs.json").GetInt("fresh"), 1);
}

// An empty file counts as broken, unlike a missing one, and so does valid JSON whose root is not
// an object. The text with a zero byte needs its length, 10, spelled out because a C string would
// end at that byte.
INSTANTIATE_TEST_SUITE_P(Texts, BrokenFileTable,
                         testing::Values(std::string(""), std::string("{\"a\":1"), std::string("[1,2]"),
                                         std::string("\"text\""), std::string("\x00\xff\x13garbage", 10),
                                         std::string("{\"a\":1}{\"b\":2}")));

TEST(FilePreferenceStore, EntriesOfUnknownTypesAreDroppedWithAWarning) {
    TestSupport::TempFolder folder;
    ASSERT_TRUE(Engine::Files::WriteText(
        folder / "prefs.json",
        R"({"keep":3,"flag":true,"list":[1],"nothing":null,"huge":2147483648,"float":{"float":"bogus"},"s":"x"})"));
    Engine::LogCapture log;
    FilePreferenceStore store(folder / "prefs.json");
    // The value 2147483648 is one past the largest int, so it is dropped rather than wrapped. Five
    // entries go, and with the note about the copy that makes six warnings.
    EXPECT_EQ(store.Document(), Json::parse(R"({"keep":3,"s":"x"})"));
    // One per dropped entry, and one naming the copy of the file that still holds them.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 6);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    EXPECT_TRUE(Engine::Files::Exists(folder / "prefs.json.bad"));
}

TEST(FilePreferenceStore, LeftoverTemporaryFilesAreRemovedOnOpen) {
    TestSupport::TempFolder folder;
    {
        FilePreferenceStore store(folder / "prefs.json");
        store.SetString("k", "whole");
        ASSERT_TRUE(store.Save());
    }
    // Plays the part of a temporary file left by a process that died while saving. Opening must
    // remove it and still read the real file.
    ASSERT_TRUE(Engine::Files::WriteText(folder / "prefs.json.tmp-4242-0", "{\"k\":\"tor"));
    FilePreferenceStore store(folder / "prefs.json");
    EXPECT_EQ(store.GetString("k"), "whole");
    EXPECT_EQ(Engine::Files::ListFiles(folder.Path()),
              (std::vector<std::string>{(folder / "prefs.json").generic_string()}));
}

TEST(FilePreferenceStore, AFailedSaveIsLoggedAndStaysPending) {
    TestSupport::TempFolder folder;
    // A folder where the file should be: the rename over it fails.
    ASSERT_TRUE(Engine::Files::CreateDirectories(folder / "prefs.json"));
    Engine::LogCapture log;
    FilePreferenceStore store(folder / "prefs.json");
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
    // A lower bound, because the test does not pin how many errors opening and saving log between
    // them.
    EXPECT_GE(log.Count(Engine::LogType::Error), 1);
    // ListFiles does not report the folder in the way, so an empty list means the failed save left
    // no temporary file behind.
    EXPECT_EQ(Engine::Files::ListFiles(folder.Path()), std::vector<std::string>{});

    ASSERT_TRUE(Engine::Files::DeleteDirectory(folder / "prefs.json"));
    // No new Set is needed once the obstacle is gone, since the value stayed pending.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(FilePreferenceStore(folder / "prefs.json").GetInt("a"), 1);
}

TEST(PlayerPrefs, UsesTheInstalledStore) {
    // SetStore hands back the store it replaces, which keeps the process's own preferences out of
    // this test.
    auto previous = Engine::PlayerPrefs::SetStore(std::make_unique<MemoryPreferenceStore>());
    Engine::PlayerPrefs::SetInt("SoundOpen", 0);
    Engine::PlayerPrefs::SetFloat("aim", 1.5f);
    Engine::PlayerPrefs::SetString("AssetUrlKey", "https://cdn.invalid");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SoundOpen", 1), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat("aim"), 1.5f);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("AssetUrlKey"), "https://cdn.invalid");
    EXPECT_TRUE(Engine::PlayerPrefs::Save());
    Engine::PlayerPrefs::DeleteKey("aim");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("aim"));
    Engine::PlayerPrefs::DeleteAll();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("SoundOpen"));

    auto mine = Engine::PlayerPrefs::SetStore(std::move(previous));
    // The count is 1 because the deletions after the save were never saved, and handing the store
    // back does not write either.
    EXPECT_EQ(static_cast<MemoryPreferenceStore&>(*mine).WriteCount(), 1);
}

TEST(PlayerPrefs, OpensTheFileInTheWritableFolderByDefault) {
    TestSupport::TempFolder folder;
    Engine::Paths::SetWritableFolder((folder / "data").string());
    // Without a store, the next PlayerPrefs call opens the default file. The writable folder must
    // be set before that call, or the test would touch the real preferences.
    auto previous = Engine::PlayerPrefs::SetStore(nullptr);
    Engine::PlayerPrefs::SetInt("ServerTypeKey", 2);
    EXPECT_TRUE(Engine::PlayerPrefs::Save());
    EXPECT_EQ(FilePreferenceStore(folder / "data/prefs.json").GetInt("ServerTypeKey"), 2);
    // The returned file store is discarded here, while its folder still exists and before the path
    // override is lifted.
    Engine::PlayerPrefs::SetStore(std::move(previous));
    Engine::Paths::SetWritableFolder(std::nullopt);
}

} // namespace
