/*
 * Checks saving on a background thread, first the writer alone and then the preference store that
 * uses it. The writer tests replace the disk with a gated function, so a test knows which text is
 * being written and which is still waiting before it submits or cancels another. The store tests
 * use real files in a temporary folder and read them back through a second store, which sees only
 * what reached the disk.
 */
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/BackgroundFileWriter.h"
#include "engine/io/FilePreferenceStore.h"
#include "engine/io/Files.h"
#include "support/TempFolder.h"

namespace {

using Engine::BackgroundFileWriter;
using Engine::FilePreferenceStore;
using Engine::Files;

// A write function that records what it was given and holds the first write until released, so a
// test decides what is in flight.
class GatedDisk {
public:
    // The returned function keeps a pointer to this object, so the disk must outlive the writer;
    // the tests declare it first for that reason.
    BackgroundFileWriter::WriteFunction Function() {
        return [this](const std::filesystem::path&, std::string_view contents, std::string* error) {
            std::unique_lock lock(m_mutex);
            // Noted before the wait, so WaitUntilStarted can return while this write is still
            // held.
            m_started.push_back(std::string(contents));
            m_changed.notify_all();
            // Waiting releases the mutex, which lets the test thread call Open or WaitUntilStarted
            // in the meantime.
            m_changed.wait(lock, [this] { return m_open; });
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the prefix "fail". Such a text counts as started but not as written.
            if (contents.rfind("fail", 0) == 0) {
                *error = "disk full";
                return false;
            }
            m_written.push_back(std::string(contents));
            return true;
        };
    }
    void WaitUntilStarted(size_t count) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_started.size() >= count; });
    }
    // The gate stays open from here on, so later writes pass without waiting.
    void Open() {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Returns a copy made under the lock, as the writer's thread may still be adding to the list.
    std::vector<std::string> Written() {
        std::lock_guard lock(m_mutex);
        return m_written;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    std::vector<std::string> m_started;
    std::vector<std::string> m_written;
};

TEST(BackgroundFileWriter, ANewerTextReplacesOneNotYetStarted) {
    GatedDisk disk;
    BackgroundFileWriter writer("prefs.json", disk.Function());
    writer.Submit("1");
    // Without this wait "2" or "3" could replace "1" before it was begun, and "1" would be missing
    // from the list.
    disk.WaitUntilStarted(1);
    writer.Submit("2");
    writer.Submit("3");
    disk.Open();
    writer.Wait();
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"1", "3"}));
    EXPECT_FALSE(writer.TakeFailure());
}

TEST(BackgroundFileWriter, CancelDropsOnlyTheTextNotYetStarted) {
    GatedDisk disk;
    BackgroundFileWriter writer("prefs.json", disk.Function());
    writer.Submit("1");
    disk.WaitUntilStarted(1);
    writer.Submit("2");
    EXPECT_TRUE(writer.CancelPending());
    // The first call already dropped "2", and "1" is in flight and beyond cancelling, so nothing
    // is left to cancel.
    EXPECT_FALSE(writer.CancelPending());
    disk.Open();
    writer.Wait();
    EXPECT_EQ(disk.Written(), std::vector<std::string>{"1"});
}

TEST(BackgroundFileWriter, AFailureIsReportedOnceUnlessALaterWriteSucceeded) {
    GatedDisk disk;
    disk.Open();
    BackgroundFileWriter writer("prefs.json", disk.Function());
    writer.Submit("fail 1");
    writer.Wait();
    EXPECT_EQ(writer.TakeFailure(), "disk full");
    // Taking the failure clears it, so the same one is not reported twice.
    EXPECT_FALSE(writer.TakeFailure());

    writer.Submit("fail 2");
    writer.Wait();
    writer.Submit("3");
    writer.Wait();
    EXPECT_FALSE(writer.TakeFailure()) << "overtaken by a whole write";
}

TEST(BackgroundFileWriter, TheDestructorWritesWhatIsPending) {
    GatedDisk disk;
    {
        BackgroundFileWriter writer("prefs.json", disk.Function());
        writer.Submit("1");
        disk.WaitUntilStarted(1);
        writer.Submit("2");
        // The gate must open before the writer goes out of scope: its destructor waits for the
        // held write and would otherwise not return.
        disk.Open();
    }
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"1", "2"}));
}

TEST(FilePreferenceStoreInBackground, TheFileHoldsTheSaveOnceWritten) {
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.json";
    FilePreferenceStore store(file);
    store.SetInt("level", 3);
    ASSERT_TRUE(store.SaveInBackground());
    // The store counts as saved at the handover, before the write has finished; a failed write
    // makes it dirty again.
    EXPECT_FALSE(store.IsDirty()) << "handed over";
    ASSERT_TRUE(store.WaitForWrites());
    EXPECT_EQ(FilePreferenceStore(file).GetInt("level"), 3);
    // The preference file is the only one in the folder, so the write left no temporary file
    // behind.
    EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<std::string>{file.generic_string()});
}

// A pause or quit save after a timed one ends with the newest document on disk, whatever the worker
// was doing.
TEST(FilePreferenceStoreInBackground, ASaveAfterABackgroundSaveLeavesTheNewestDocument) {
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.json";
    FilePreferenceStore store(file);
    for (int round = 0; round < 20; ++round) {
        store.SetInt("level", round * 2);
        store.SetString("payload", std::string(20000 + round, 'x'));
        ASSERT_TRUE(store.SaveInBackground());
        // Round 3 hands over 6 in the background and then saves 7 directly. If the older write
        // landed last, the file would hold 6.
        store.SetInt("level", round * 2 + 1);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
        ASSERT_TRUE(store.WaitForWrites());
        EXPECT_EQ(FilePreferenceStore(file).GetInt("level", -1), round * 2 + 1) << "round " << round;
    }
}

TEST(FilePreferenceStoreInBackground, AFailedWriteIsLoggedAndLeavesTheStorePending) {
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.json";
    // A folder where the file should be: the rename over it fails.
    ASSERT_TRUE(Files::CreateDirectories(file));
    Engine::LogCapture log;
    FilePreferenceStore store(file);
    // Drops anything logged while the store was opened on a folder, so the count below covers the
    // failed write alone.
    log.Clear();
    store.SetInt("a", 1);
    ASSERT_TRUE(store.SaveInBackground());
    EXPECT_FALSE(store.WaitForWrites());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("Preferences could not be saved"));

    ASSERT_TRUE(Files::DeleteDirectory(file));
    // No value has changed since the failure; the store still holds the unsaved one, so saving
    // again is enough.
    ASSERT_TRUE(store.SaveInBackground());
    ASSERT_TRUE(store.WaitForWrites());
    EXPECT_EQ(FilePreferenceStore(file).GetInt("a"), 1);
}

} // namespace
