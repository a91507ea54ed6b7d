#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

namespace {

// A flat object shaped like a grown preference store: many small counters and flags, one per
// level or item, about 3.5 MB at 200,000 members.
const std::string& StoreText(int members) {
    static std::string text;
    static int madeFor = -1;
    if (madeFor != members) {
        text = "{";
        for (int i = 0; i < members; ++i) {
            if (i) text += ',';
            if (i % 2)
                text += "\"Lv" + std::to_string(i) + "\":" + std::to_string(i % 4096);
            else
                text += "\"Goods_" + std::to_string(i) + "\":\"1\"";
        }
        text += '}';
        madeFor = members;
    }
    return text;
}

void Report(benchmark::State& state, const std::string& text) {
    state.counters["members"] = static_cast<double>(state.range(0));
    state.counters["doc_bytes"] = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The engine's reader: document order kept, limits checked, members indexed.
void BM_ReadStore(benchmark::State& state) {
    const std::string& text = StoreText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Engine::JsonParseResult parsed = Engine::ParseJson(text);
        if (!parsed) state.SkipWithError(parsed.Error.c_str());
        benchmark::DoNotOptimize(parsed.Value.size());
    }
    Report(state, text);
}
BENCHMARK(BM_ReadStore)->Arg(200000)->Unit(benchmark::kMillisecond);

// Baseline: the JSON library's unordered reader (a sorted tree per object) on the same text.
void BM_ReadStoreLibraryUnordered(benchmark::State& state) {
    const std::string& text = StoreText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::json doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc.size());
    }
    Report(state, text);
}
BENCHMARK(BM_ReadStoreLibraryUnordered)->Arg(200000)->Unit(benchmark::kMillisecond);

// For scale: the library's ordered reader, which searches each object linearly per member. At a
// tenth of the members it already costs more than the two above at full size.
void BM_ReadStoreLibraryOrdered(benchmark::State& state) {
    const std::string& text = StoreText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(doc.size());
    }
    Report(state, text);
}
BENCHMARK(BM_ReadStoreLibraryOrdered)->Arg(20000)->Iterations(2)->Unit(benchmark::kMillisecond);

// What a reader of the player document does after parsing: look every member up by name.
template <class J> void LookUpEveryMember(benchmark::State& state, const J& doc) {
    const int members = static_cast<int>(state.range(0));
    for (auto _ : state) {
        long long sum = 0;
        for (int i = 1; i < members; i += 2)
            sum += doc.find("Lv" + std::to_string(i))->template get<long long>();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["lookups"] = members / 2;
}

void BM_LookUpStore(benchmark::State& state) {
    LookUpEveryMember(state, Engine::ParseJson(StoreText(static_cast<int>(state.range(0)))).Value);
}
BENCHMARK(BM_LookUpStore)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_LookUpStoreLibraryUnordered(benchmark::State& state) {
    LookUpEveryMember(state, nlohmann::json::parse(StoreText(static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_LookUpStoreLibraryUnordered)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
