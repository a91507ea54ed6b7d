// 10,000 running tweens advanced one frame, against a plain loop doing the same interpolation
// maths (clock, wrap, ease, lerp, store) in the same run: value tweens against the plain loop over
// floats, transform tweens against the plain loop over the same transforms. Target: the tween layer
// costs at most three times its plain loop.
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
    for (int i = 0; i < kTweens; ++i)
        items.push_back({0, 1.0f + i % 7, 0, 3600.0f, Ease::OutQuad, &out[i]});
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

// The same maths writing the same transforms, for the transform tweens.
void BM_PlainLoopTransforms(benchmark::State& state) {
    Runtime rt;
    struct Item {
        Vector3 start, end;
        float elapsed, duration;
        Ease ease;
        Transform* target;
    };
    std::vector<Item> items;
    for (int i = 0; i < kTweens; ++i) {
        Transform* t = GameObject::Create("t")->transform();
        items.push_back({t->LocalPosition(), {1.0f + i % 7, 2, 0}, 0, 3600.0f, Ease::OutQuad, t});
    }
    for (auto _ : state) {
        for (Item& p : items) {
            p.elapsed += kDt;
            if (p.elapsed >= p.duration) p.elapsed -= p.duration;
            float e = EaseFunctions::Evaluate(p.ease, p.elapsed / p.duration);
            p.target->SetLocalPosition(p.start + (p.end - p.start) * e);
        }
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_PlainLoopTransforms);

} // namespace

BENCHMARK_MAIN();
