#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "src/app/D_MonoSingleton.h"
#include "src/app/DebugUtil.h"
#include "src/app/EventDispatcher.h"
#include "src/app/GameConfig.h"

// What every manager call pays: Inst() of a lazily created singleton against a plain static
// pointer read (the target is "one static read and the destroyed-object test"); a raise on the
// string-keyed bus against calling the same listeners from a vector; and a gated debug line with
// debug off against doing nothing.

namespace {

class BenchManager : public D_MonoSingleton<BenchManager> {
public:
    int calls = 0;
};

BenchManager* g_plain = nullptr;

void BM_SingletonInst(benchmark::State& state) {
    Engine::Runtime rt;
    BenchManager::Inst();
    for (auto _ : state)
        benchmark::DoNotOptimize(++BenchManager::Inst()->calls);
}
BENCHMARK(BM_SingletonInst);

void BM_PlainStaticPointer(benchmark::State& state) {
    auto owned = std::make_unique<BenchManager>();
    g_plain = owned.get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_plain);
        benchmark::DoNotOptimize(++g_plain->calls);
    }
}
BENCHMARK(BM_PlainStaticPointer);

int g_sum = 0;
struct Listener {
    void On(const int& v) { g_sum += v; }
};

void BM_TriggerEventFourListeners(benchmark::State& state) {
    EventUtil::EventDispatcher::internal_Reset();
    Listener l[4];
    for (auto& x : l)
        EventUtil::EventDispatcher::AddEventListener("Bench", &x, &Listener::On);
    for (auto _ : state)
        EventUtil::EventDispatcher::TriggerEvent("Bench", 1);
    benchmark::DoNotOptimize(g_sum);
    EventUtil::EventDispatcher::internal_Reset();
}
BENCHMARK(BM_TriggerEventFourListeners);

void BM_VectorOfFunctionsFourListeners(benchmark::State& state) {
    Listener l[4];
    std::vector<std::function<void(const int&)>> fns;
    for (auto& x : l)
        fns.emplace_back([&x](const int& v) { x.On(v); });
    for (auto _ : state) {
        auto copy = fns; // the bus walks a copy too, so listeners may unsubscribe during a raise
        for (auto& f : copy)
            f(1);
    }
    benchmark::DoNotOptimize(g_sum);
}
BENCHMARK(BM_VectorOfFunctionsFourListeners);

void BM_DebugLogOff(benchmark::State& state) {
    GameConfig::internal_SetInstance(std::make_unique<GameConfig>());
    for (auto _ : state)
        DebugUtil::Log("AssetBundle __{0}__ is not exist", 42);
    GameConfig::internal_Reset();
}
BENCHMARK(BM_DebugLogOff);

} // namespace

BENCHMARK_MAIN();
