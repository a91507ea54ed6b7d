// The player's progress as it stands in the preference file on disk: what a kill leaves there, and
// what a broken file leaves behind.
#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/FilePreferenceStore.h"
#include "engine/io/Files.h"
#include "tests/storage/StorageTestSupport.h"

namespace {

using namespace Framework::Storage;
using Engine::FilePreferenceStore;
using Engine::Files;
using Engine::PlayerPrefs;

class StoreFileTest : public StorageTest::Fixture {
protected:
    std::filesystem::path File() const { return folder / "prefs.json"; }
    // The level of the player document in the file, as the next start would read it; -1 for none.
    int LevelOnDisk() {
        FilePreferenceStore store(File());
        Engine::JsonParseResult parsed = Engine::ParseJson(store.GetString(StorageManager::storageKey));
        if (!parsed || !parsed.Value.is_object()) return -1;
        return parsed.Value["StorageUserInfo"].value("_Level", -1);
    }
};

// A desktop player may never pause: the child plays, its timed saves run, and it is killed outright.
// What the parent then finds on disk is the last timed save, not the start of the run.
TEST_F(StoreFileTest, AKilledRunLeavesItsLastTimedSaveOnDisk) {
    int saved[2];
    ASSERT_EQ(::pipe(saved), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(saved[0]);
        PlayerPrefs::SetStore(std::make_unique<FilePreferenceStore>(File()));
        Initialised();
        auto& user = Record<StorageUserInfo>();
        user.Level(1);
        rt.StepFrames(130); // past the save interval: timed save
        user.Level(2);
        rt.StepFrames(130); // and another
        user.Level(3);
        rt.StepFrames(30); // within the interval: not saved yet
        if (Manager().lastSavedLocalVersion != 2) ::_exit(3);
        if (!static_cast<FilePreferenceStore&>(PlayerPrefs::Store()).WaitForWrites()) ::_exit(4);
        if (::write(saved[1], "s", 1) != 1) ::_exit(5);
        for (;;)
            ::pause();
    }
    ::close(saved[1]);
    char signal = 0;
    const bool reported = ::read(saved[0], &signal, 1) == 1;
    ::close(saved[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(reported) << "child ended with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(LevelOnDisk(), 2);
    EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<std::string>{File().generic_string()})
        << "no temporary file left over";
}

// Without a change there is nothing to write, and the store file is not touched by the timer.
TEST_F(StoreFileTest, TheTimerWritesTheFileOnlyForACountedChange) {
    PlayerPrefs::SetStore(std::make_unique<FilePreferenceStore>(File()));
    Initialised();
    rt.StepFrames(300);
    static_cast<FilePreferenceStore&>(PlayerPrefs::Store()).WaitForWrites();
    EXPECT_FALSE(Files::Exists(File()));
    Record<StorageUserInfo>().Level(5);
    rt.StepFrames(1);
    static_cast<FilePreferenceStore&>(PlayerPrefs::Store()).WaitForWrites();
    EXPECT_EQ(LevelOnDisk(), 5);
}

// A store file cut by one byte does not parse. Two starts in a row with such a file: each keeps its
// own copy byte for byte, and the game starts from defaults.
TEST_F(StoreFileTest, ACutStoreFileIsKeptAsideAndTheGameStartsFromDefaults) {
    for (const char* copy : {"prefs.json.bad", "prefs.json.bad.1"}) {
        SCOPED_TRACE(copy);
        {
            FilePreferenceStore store(File());
            store.SetString(StorageManager::storageKey,
                            std::string(R"({"StorageUserInfo":{"_Level":41,"_NickName":")") + copy + "\"}}");
            ASSERT_TRUE(store.Save());
        }
        const std::string whole = *Files::ReadText(File());
        const std::string cut = whole.substr(0, whole.size() - 1);
        ASSERT_TRUE(Files::WriteText(File(), cut));

        PlayerPrefs::SetStore(nullptr);
        Engine::Paths::SetWritableFolder(folder.Path().string());
        if (Manager().Inited()) Engine::Object::DestroyImmediate(Manager().gameObject());
        Initialised();
        EXPECT_EQ(Record<StorageUserInfo>().Level(), StorageUserInfo().Level()) << "defaults";
        EXPECT_FALSE(PlayerPrefs::HasKey(StorageManager::storageKey));
        EXPECT_EQ(Files::ReadBytes(folder / copy), Files::ReadBytes(File())) << "byte for byte";
        EXPECT_EQ(Files::ReadText(folder / copy), cut);

        // Play goes on and the next save replaces the broken file; the copy stays.
        Record<StorageUserInfo>().Level(2);
        rt.NotifyPause(true);
        EXPECT_TRUE(PlayerPrefs::Save());
        EXPECT_EQ(LevelOnDisk(), 2);
        EXPECT_EQ(Files::ReadText(folder / copy), cut);
        PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    }
    EXPECT_EQ(Files::ReadText(folder / "prefs.json.bad").value_or("").find("prefs.json.bad.1"),
              std::string::npos)
        << "the first copy was not replaced by the second";
}

} // namespace
