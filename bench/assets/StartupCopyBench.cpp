// The start-up copy of the shipped bundles (staged, every file checked against its MD5, the version
// file written last and the folder swapped in) against `cp -r` of the same files in the same run.
// Target: the start-up copy takes at most twice as long as cp -r, hashing included.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/routine/Coroutine.h"
#include "src/assets/AssetBundleConfig.h"
#include "src/assets/AssetBundleManager.h"
#include "src/assets/FilePathTools.h"

namespace {

namespace fs = std::filesystem;
using namespace Framework::Asset;

// A package of the size the game ships: 120 bundles from 8 KB to about 1 MB, 30 MB in all.
struct Package {
    std::string root;
    size_t bytes = 0;

    Package() {
        std::string pattern = (fs::temp_directory_path() / "lv-bench-assets-XXXXXX").string();
        root = ::mkdtemp(pattern.data()) ? pattern : "/tmp/lv-bench-assets";
        const std::string shipped = root + "/shipped/android";
        AssetBundleVersionInfo info;
        info.Version = "1.0.1";
        info.Add("base", AssetBundleGroupInfo("base", true));
        // A fixed seed gives the same bytes on each run. The unsigned arithmetic wraps by
        // definition, and the shift takes the better mixed upper bits of the state.
        unsigned seed = 12345;
        for (int i = 0; i < 120; ++i) {
            // Sizes grow evenly: bundle 0 has 8,192 bytes, bundle 1 has 16,792 and bundle 119 has
            // 1,031,592.
            const size_t size = 8 * 1024 + static_cast<size_t>(i) * 8600;
            std::string data(size, '\0');
            for (char& c : data)
                c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
            // Spreads the bundles over six folders; bundle 7, for example, becomes
            // bundle/group1/b7.
            const std::string name = "bundle/group" + std::to_string(i % 6) + "/b" + std::to_string(i);
            Engine::Files::WriteText(shipped + "/" + name, data);
            // The hash is taken from the same bytes that were just written, so the copy's check
            // matches. The last argument is the size in whole KB, rounded down: 16,792 bytes gives
            // 16.
            info.GetGroup("base")->Add(name,
                                       AssetBundleInfo(ReleaseMode::Common, name, {}, Engine::Md5::Hex(data),
                                                       true, static_cast<int>(size / 1024)));
            bytes += size;
        }
        // Written after the loop, once the list names every bundle.
        Engine::Files::WriteText(shipped + "/Version.txt", info.ToString());
    }
    ~Package() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// Built on first use and kept until the program exits, so both benchmarks copy the same files and
// the cost of making them falls outside the timed loops.
Package& Shipped() {
    static Package package;
    return package;
}

void BM_StartupCopy(benchmark::State& state) {
    Package& package = Shipped();
    Engine::Log::SetEchoToStderr(false);
    Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    Engine::Paths::SetShippedFolder(package.root + "/shipped");
    Engine::Paths::SetWritableFolder(package.root + "/data");
    auto config = std::make_unique<AssetBundleConfig>();
    AssetBundleConfig::internal_SetInstance(std::move(config));
    FilePathTools::internal_Reset();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, a second iteration would find the files of the first one already in place.
        Engine::Files::DeleteDirectory(package.root + "/data");
        Engine::Runtime runtime;
        state.ResumeTiming();
        AssetBundleManager* manager = AssetBundleManager::Inst();
        Engine::Coroutine routine = manager->StartCoroutine(manager->Init());
        // Init is a coroutine and moves on only as frames are stepped, so the measured time
        // includes the frames that drive it.
        while (routine.IsRunning())
            runtime.StepFrames(1);
        state.PauseTiming();
        // The version matches the one Package wrote, so an unfinished copy is reported as an error
        // instead of as a fast result.
        if (manager->GetVersion() != "1.0.1") state.SkipWithError("the copy did not complete");
        state.ResumeTiming();
    }
    // Counts bundle bytes only, without Version.txt; the cp benchmark uses the same figure, so the
    // two rates compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * package.bytes));
}
BENCHMARK(BM_StartupCopy)->Unit(benchmark::kMillisecond);

void BM_CpRecursive(benchmark::State& state) {
    Package& package = Shipped();
    const std::string target = package.root + "/cp";
    const std::string command = "cp -r '" + package.root + "/shipped/android' '" + target + "'";
    for (auto _ : state) {
        state.PauseTiming();
        // The target must be absent: with an existing folder, cp -r would put the files in an
        // android folder inside it instead of creating the target itself.
        Engine::Files::DeleteDirectory(target);
        state.ResumeTiming();
        // The time includes starting a shell and the cp process. A non-zero status means that cp
        // failed.
        if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * package.bytes));
}
BENCHMARK(BM_CpRecursive)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
