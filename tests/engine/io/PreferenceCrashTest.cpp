#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/FilePreferenceStore.h"
#include "engine/io/Files.h"
#include "support/TempFolder.h"

namespace {

using Engine::FilePreferenceStore;
using Engine::PreferenceStore;

constexpr int KeyCount = 20;

// Every value of a generation is derived from its number, so a document mixing two generations, or a
// truncated one, is caught.
std::string Payload(int generation) {
    return std::string(60000 + generation % 997, char('a' + generation % 26));
}

void WriteGeneration(PreferenceStore& store, int generation) {
    store.SetInt("generation", generation);
    store.SetFloat("half", static_cast<float>(generation) + 0.5f);
    store.SetString("label", "generation " + std::to_string(generation));
    for (int i = 0; i < KeyCount; ++i)
        store.SetInt("k" + std::to_string(i), generation * 31 + i);
    store.SetString("payload", Payload(generation));
}

::testing::AssertionResult IsWholeGeneration(const PreferenceStore& store, int generation) {
    auto fail = [&](const std::string& what) {
        return ::testing::AssertionFailure() << "generation " << generation << ": " << what;
    };
    if (store.GetFloat("half", -1) != static_cast<float>(generation) + 0.5f) return fail("half");
    if (store.GetString("label") != "generation " + std::to_string(generation)) return fail("label");
    for (int i = 0; i < KeyCount; ++i)
        if (store.GetInt("k" + std::to_string(i), -1) != generation * 31 + i)
            return fail("k" + std::to_string(i));
    if (store.GetString("payload") != Payload(generation)) return fail("payload");
    if (store.Document().size() != 4 + KeyCount) return fail("key count");
    return ::testing::AssertionSuccess();
}

// The writer runs in a child process and saves generation after generation until it is killed with
// SIGKILL at a random moment, often in the middle of writing. Whatever the moment, the next open must
// find one whole generation, never older than the last one seen.
TEST(FilePreferenceStoreCrash, AKilledWriterLeavesTheOldOrTheNewContents) {
    TestSupport::TempFolder folder;
    const auto file = folder / "prefs.json";
    {
        FilePreferenceStore store(file);
        WriteGeneration(store, 0);
        ASSERT_TRUE(store.Save());
    }

    std::mt19937 pause(20240611);
    int last = 0, leftovers = 0, kills = 0;
    for (int round = 0; round < 40; ++round) {
        // The child reports once it has opened the store, so the pause below is spent writing.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            FilePreferenceStore store(file);
            int generation = store.GetInt("generation", -1);
            if (generation < 0) ::_exit(2);
            if (::write(ready[1], "r", 1) != 1) ::_exit(4);
            for (int i = 0; i < 1000000; ++i) {
                WriteGeneration(store, ++generation);
                if (!store.Save()) ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char signal = 0;
        const bool started = ::read(ready[0], &signal, 1) == 1;
        ::close(ready[0]);
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(pause() % 40000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0)
            << "writer failed: " << WEXITSTATUS(status);
        if (WIFSIGNALED(status)) ++kills;

        for (const auto& name : Engine::Files::ListFiles(folder.Path()))
            if (name != file.generic_string()) ++leftovers;

        Engine::LogCapture log;
        FilePreferenceStore reopened(file);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << "round " << round;
        const int generation = reopened.GetInt("generation", -1);
        ASSERT_GE(generation, last) << "round " << round;
        ASSERT_TRUE(IsWholeGeneration(reopened, generation)) << "round " << round;
        EXPECT_EQ(Engine::Files::ListFiles(folder.Path()), std::vector<std::string>{file.generic_string()});
        last = generation;
    }
    EXPECT_GT(kills, 0);
    // How often the kill caught a write in flight; informative only, it depends on the machine.
    RecordProperty("generations", last);
    RecordProperty("interrupted_writes", leftovers);
    std::printf("%d kills, %d generations, %d interrupted writes\n", kills, last, leftovers);
}

} // namespace
