// Loading every table cold against parsing the same texts with the JSON library alone, both from
// texts held in memory, so the difference is what the table layer adds (conversions, composite
// cells, the lookups). Target: the table load takes at most three times the plain parse.
#include "src/tables/Table.h"
#include "src/tables/TableLog.h"
#include "src/tables/TableTool.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace {

using namespace Framework::Tables;

// The repository's content folder, found from this source file's own path.
std::string ContentRoot() {
    std::string file = __FILE__;
    auto cut = file.rfind("/bench/tables/");
    return cut == std::string::npos ? TableTool::ContentRoot() : file.substr(0, cut) + "/content";
}

const std::map<std::string, std::string>& Texts() {
    static const std::map<std::string, std::string> texts = [] {
        std::map<std::string, std::string> t;
        TableTool::SetContentRoot(ContentRoot());
        for (const Table::Slot& slot : Table::Slots()) {
            if (auto text = TableTool::ReadContentFile(slot.fileName)) t[slot.fileName] = *text;
        }
        return t;
    }();
    return texts;
}

void UseTextsFromMemory() {
    TableTool::SetTextSource([](const std::string& path) -> std::optional<std::string> {
        auto it = Texts().find(path);
        if (it == Texts().end()) return std::nullopt;
        return it->second;
    });
    TableTool::SetChannelSource({}, {});
    TableLog::SetSink([](TableLog::Level, std::string_view) {});
    Table::Inited = true;
}

void BM_LoadAllTablesCold(benchmark::State& state) {
    UseTextsFromMemory();
    std::size_t bytes = 0;
    for (const auto& [path, text] : Texts())
        bytes += text.size();
    for (auto _ : state) {
        Table::Clear();
        Table::ReleaseRetired();
        Table::LoadAll();
        benchmark::DoNotOptimize(Table::Language.Count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    Table::Clear();
    Table::ReleaseRetired();
}
BENCHMARK(BM_LoadAllTablesCold)->Unit(benchmark::kMicrosecond);

void BM_ParseTextsWithJsonOnly(benchmark::State& state) {
    std::size_t bytes = 0;
    for (const auto& [path, text] : Texts())
        bytes += text.size();
    for (auto _ : state) {
        for (const auto& [path, text] : Texts()) {
            auto doc = nlohmann::ordered_json::parse(text);
            benchmark::DoNotOptimize(doc.size());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ParseTextsWithJsonOnly)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
