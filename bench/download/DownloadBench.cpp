// A 50 MB bundle from the test asset server on 127.0.0.1: through the resumable downloader (size
// request, ranged transfer streamed to the partial file, MD5 of the file, move into place), against
// curl fetching the same file piped into md5sum in the same run. Target: the downloader's throughput
// at least 80 % of curl | md5sum's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/io/Md5.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/HttpClient.h"
#include "src/assets/AssetBundleManager.h"
#include "src/assets/DownloadManager.h"
#include "src/assets/FilePathTools.h"
#include "tools/asset_server/AssetServer.h"

namespace {

namespace fs = std::filesystem;
using Framework::Asset::DownloadInfo;
using Framework::Asset::DownloadManager;
using Framework::Asset::DownloadResult;

// 50 << 20 is 52,428,800 bytes.
constexpr size_t kBytes = size_t{50} << 20;
// Used as the path below the served folder, as the name given to the downloader and as the end of
// curl's URL, so all three mean the same file.
const char* kName = "bundles/big.bundle";

// The served folder with one 50 MB bundle of varied bytes, and the server, for the whole run.
struct Served {
    // The process id in the folder name keeps runs at the same time apart. The file and its MD5
    // are ready before the server starts.
    Served() : root(fs::temp_directory_path() / ("lv-bench-download-" + std::to_string(::getpid()))) {
        fs::create_directories(root / "bundles");
        std::string data(kBytes, '\0');
        uint32_t x = 12345;
        for (char& c : data) {
            // The multiplication wraps at 32 bits and the top byte is kept, as the low bits of
            // such a generator repeat quickly. The first step gives 3554416254, so the first byte
            // is 211. The fixed seed makes every run serve the same bytes.
            x = x * 1103515245u + 12345u;
            c = static_cast<char>(x >> 24);
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement.
        std::ofstream(root / kName, std::ios::binary)
            .write(data.data(), static_cast<std::streamsize>(data.size()));
        md5 = Engine::Md5::Hex(std::string_view(data));
        server = std::make_unique<AssetServerTool::AssetServer>(root.string());
        server->Start();
    }
    // The server goes before its folder does. The error code overload keeps a failed removal from
    // throwing out of the destructor.
    ~Served() {
        server.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    std::string md5;
    std::unique_ptr<AssetServerTool::AssetServer> server;
};

// Built on first use, before either timed loop starts, and shared by both benchmarks.
Served& TheServed() {
    static Served served;
    return served;
}

void BM_ResumableDownloader(benchmark::State& state) {
    Served& served = TheServed();
    const fs::path data = served.root / "client";
    Engine::Paths::SetWritableFolder(data.string());
    Framework::Asset::FilePathTools::internal_Reset();
    // Preferences live in memory during the run; the previous store is kept and put back
    // afterwards.
    auto previous = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    {
        // The inner scope ends the runtime before the preferences and paths are restored.
        Engine::Runtime rt;
        rt.Service<Engine::HttpClient>().SetWaitForReplies(true);
        Framework::Asset::AssetBundleManager::Inst()->assetUrl(served.server->Url());
        for (auto _ : state) {
            state.PauseTiming();
            std::error_code ec;
            // Removes what the last round fetched, so each round transfers the full bundle instead
            // of finding it in place.
            fs::remove_all(Framework::Asset::FilePathTools::persistentDataPath_Platform(), ec);
            state.ResumeTiming();
            auto info = DownloadManager::Inst()->DownloadInSeconds(kName, served.md5, {});
            while (!info->isFinished)
                rt.StepFrames(1);
            if (info->result != DownloadResult::Success) state.SkipWithError("the download failed");
        }
    }
    Engine::PlayerPrefs::SetStore(std::move(previous));
    Engine::Paths::ResetOverrides();
    Framework::Asset::FilePathTools::internal_Reset();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
// Wall time is used because much of the work is waiting and happens on other threads.
BENCHMARK(BM_ResumableDownloader)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_CurlIntoMd5sum(benchmark::State& state) {
    Served& served = TheServed();
    const std::string command = "curl -s " + served.server->Url() + "/" + kName + " | md5sum";
    for (auto _ : state) {
        // The timing includes starting the shell, curl and md5sum.
        std::FILE* pipe = ::popen(command.c_str(), "r");
        char line[128] = {};
        // md5sum prints only after its input ends, so this read returns once the whole file has
        // been fetched and hashed.
        const bool read = pipe && std::fgets(line, sizeof line, pipe);
        if (pipe) ::pclose(pipe);
        // The line holds the digest followed by a file name, so only its start is compared. A
        // broken or partial fetch shows up here as a different digest.
        if (!read || std::string(line).rfind(served.md5, 0) != 0) state.SkipWithError("curl | md5sum failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_CurlIntoMd5sum)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

BENCHMARK_MAIN();
