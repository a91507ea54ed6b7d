#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/io/FilePreferenceStore.h"
#include "engine/io/Json.h"

namespace {

namespace fs = std::filesystem;

// A preference document of 100 KB shaped like the game's: one large player document stored as
// JSON text (so full of escaped quotes), a handful of records, and many small counters.
void Fill(Engine::PreferenceStore& store) {
    std::string document = "{";
    for (int i = 0; document.size() < 56 * 1024; ++i)
        document += "\"_Field" + std::to_string(i) + "\":{\"id\":" + std::to_string(i * 7) +
                    ",\"name\":\"灯 " + std::to_string(i) + "\"},";
    document.back() = '}';
    store.SetString("StorageData", document);
    for (int i = 0; i < 480; ++i) {
        store.SetInt("EnterTime_Level" + std::to_string(i), i);
        store.SetFloat("ratio" + std::to_string(i), static_cast<float>(i) / 7.0f);
        store.SetString("unlock_goods_" + std::to_string(i), "1");
    }
}

fs::path BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "lv-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
}

// What the game pays at pause and quit: one changed key, then an atomic save (temporary file, fsync,
// rename, fsync of the folder).
void BM_PreferenceSave(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    Engine::FilePreferenceStore store(folder / "prefs.json");
    Fill(store);
    const size_t size = Engine::DumpJson(store.Document()).size();
    int tick = 0;
    for (auto _ : state) {
        store.SetInt("tick", ++tick);
        if (!store.Save()) state.SkipWithError("save failed");
    }
    state.counters["doc_bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    fs::remove_all(folder);
}
BENCHMARK(BM_PreferenceSave)->Unit(benchmark::kMillisecond);

// Baseline: turning the document into text, without touching the disk.
void BM_PreferenceDumpOnly(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    Engine::FilePreferenceStore store(folder / "prefs.json");
    Fill(store);
    size_t size = 0;
    for (auto _ : state) {
        std::string text = Engine::DumpJson(store.Document());
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
    fs::remove_all(folder);
}
BENCHMARK(BM_PreferenceDumpOnly)->Unit(benchmark::kMillisecond);

// Baseline: the same text written in place with a plain stream, no flush to disk and no crash safety.
void BM_PlainOverwrite(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    Engine::FilePreferenceStore store(folder / "prefs.json");
    Fill(store);
    const std::string text = Engine::DumpJson(store.Document());
    for (auto _ : state) {
        std::ofstream out(folder / "plain.json", std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    fs::remove_all(folder);
}
BENCHMARK(BM_PlainOverwrite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
