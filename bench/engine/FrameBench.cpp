// One frame of many updating components and many one-frame routines, each against a plain loop
// of virtual calls in the same run. Targets: components at most 3x, routines at most 10x.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Awaitables.h"

namespace {

constexpr int kCount = 10000;

struct Counter : Engine::Component {
    int n = 0;
    void Update() override { benchmark::DoNotOptimize(++n); }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Tick() = 0;
};
// Two implementations (first half one, second half the other) so the compiler cannot turn the
// baseline's calls into direct ones, while the branch predictor sees the same steady pattern a
// frame of one component type gives.
struct PlainA : PlainBase {
    int n = 0;
    void Tick() override { benchmark::DoNotOptimize(++n); }
};
struct PlainB : PlainBase {
    int n = 0;
    void Tick() override { benchmark::DoNotOptimize(n += 2); }
};

void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> items;
    for (int i = 0; i < kCount; ++i) {
        if (i < kCount / 2)
            items.push_back(std::make_unique<PlainA>());
        else
            items.push_back(std::make_unique<PlainB>());
    }
    for (auto _ : state)
        for (auto& p : items) p->Tick();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainVirtualLoop);

void BM_FrameOfUpdatingComponents(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    Engine::Runtime rt;
    for (int i = 0; i < kCount; ++i) Engine::GameObject::Create("c")->AddComponent<Counter>();
    rt.StepFrames(2); // Start and the hook discovery happen once
    for (auto _ : state) rt.StepFrames(1);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameOfUpdatingComponents);

struct Host : Engine::Component {};

Engine::Routine EveryFrame(int& n) {
    for (;;) {
        benchmark::DoNotOptimize(++n);
        co_await Engine::NextFrame{};
    }
}

void BM_FrameOfOneFrameRoutines(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    Engine::Runtime rt;
    Host* host = Engine::GameObject::Create("host")->AddComponent<Host>();
    std::vector<int> counters(kCount);
    for (int i = 0; i < kCount; ++i) host->StartCoroutine(EveryFrame(counters[i]));
    rt.StepFrames(1);
    for (auto _ : state) rt.StepFrames(1);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameOfOneFrameRoutines);

} // namespace

BENCHMARK_MAIN();
