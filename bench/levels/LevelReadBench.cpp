#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "src/board/design/LevelDesignReader.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBundles = fs::path(LV_SOURCE_DIR) / "content" / "bundles";

// The largest shipped level (9 x 9, every slot with a chip and its parameters).
const std::string& LevelText() {
    static const std::string text =
        Engine::Files::ReadText(kBundles / "Match3Submodule/Export/levels/Release/LevelItem_10.json")
            .value_or("");
    return text;
}

const Match3::LevelDesignCatalog& Catalog() {
    static const Match3::LevelDesignCatalog catalog = [] {
        Match3::LevelDesignCatalog c;
        auto table = Engine::ReadJsonFile(kBundles / "Table/MatchElement.json");
        for (const auto& row : table.Value)
            c.contents.insert(row["prefabName"].get<std::string>());
        c.goals = Match3::LevelDesignCatalog::GoalKinds();
        return c;
    }();
    return catalog;
}

void Report(benchmark::State& state) {
    state.counters["file_bytes"] = static_cast<double>(LevelText().size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LevelText().size()));
}

// The level reader: parse, every record filled, the whole design checked.
void BM_ReadLevelDesign(benchmark::State& state) {
    const std::string& text = LevelText();
    const auto& catalog = Catalog();
    for (auto _ : state) {
        Match3::LevelDesignReadResult read = Match3::ReadLevelDesign(text, catalog);
        if (!read) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read.design->slots.size());
    }
    Report(state);
}
BENCHMARK(BM_ReadLevelDesign)->Unit(benchmark::kMicrosecond);

// Baseline: the JSON library parsing the same file into its own tree, nothing more.
void BM_ParseLevelLibrary(benchmark::State& state) {
    const std::string& text = LevelText();
    for (auto _ : state) {
        nlohmann::json doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc.size());
    }
    Report(state);
}
BENCHMARK(BM_ParseLevelLibrary)->Unit(benchmark::kMicrosecond);

// For scale: the engine's own JSON reader alone (document order kept, limits checked), which the
// level reader starts with.
void BM_ParseLevelEngineJson(benchmark::State& state) {
    const std::string& text = LevelText();
    for (auto _ : state) {
        Engine::JsonParseResult parsed = Engine::ParseJson(text);
        benchmark::DoNotOptimize(parsed.Value.size());
    }
    Report(state);
}
BENCHMARK(BM_ParseLevelEngineJson)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
