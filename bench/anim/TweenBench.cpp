// 10,000 running tweens advanced one frame, against a plain loop doing the same interpolation
// maths (clock, clamp, ease, lerp, store) over the same values in the same run. Target: the tween
// layer costs at most three times the plain loop.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

constexpr int kTweens = 10000;
constexpr float kDt = 1.0f / 60.0f;

void BM_TweenValues(benchmark::State& state) {
    Runtime rt;
    std::vector<float> out(kTweens);
    for (int i = 0; i < kTweens; ++i)
        Tween::Float(0, 1 + i % 7, 3600.0f, [p = &out[i]](float v) { *p = v; }).SetLoops(-1);
    rt.StepFrames(1);
    TweenManager& m = rt.Service<TweenManager>();
    for (auto _ : state) {
        m.Advance(kDt, kDt);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenValues);

void BM_TweenTransforms(benchmark::State& state) {
    Runtime rt;
    std::vector<Transform*> ts;
    for (int i = 0; i < kTweens; ++i) {
        Transform* t = GameObject::Create("t")->transform();
        DOLocalMove(t, {1.0f + i % 7, 2, 0}, 3600.0f).SetLoops(-1);
        ts.push_back(t);
    }
    rt.StepFrames(1);
    TweenManager& m = rt.Service<TweenManager>();
    for (auto _ : state) {
        m.Advance(kDt, kDt);
        benchmark::DoNotOptimize(ts.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenTransforms);

struct Plain {
    float start, end, elapsed, duration;
    Ease ease;
    float* out;
};

void BM_PlainLoop(benchmark::State& state) {
    std::vector<float> out(kTweens);
    std::vector<Plain> items;
    for (int i = 0; i < kTweens; ++i) items.push_back({0, 1.0f + i % 7, 0, 3600.0f, Ease::OutQuad, &out[i]});
    for (auto _ : state) {
        for (Plain& p : items) {
            p.elapsed += kDt;
            if (p.elapsed >= p.duration) p.elapsed -= p.duration;
            float t = p.elapsed / p.duration;
            float e = EaseFunctions::Evaluate(p.ease, t);
            *p.out = p.start + (p.end - p.start) * e;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_PlainLoop);

} // namespace

BENCHMARK_MAIN();
