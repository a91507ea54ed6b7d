// 1,000 collection flights (the plain node flight of the goals) played and stepped frame by frame until
// every one has called back on arrival, against the tween library alone moving 1,000 objects on the
// same bent paths (the same clock, the same blend, the same shrink before the arrival callback) in the
// same run. Both sides make their objects before and remove them after the timing, so what is timed
// is the flight to its arrival callback (the flight's end of life, its kill, is left out like the
// tweened objects' removal). Target: the flights cost at most three times the tweens.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "src/board/ILiveContent.h"
#include "src/board/effects/CollectionEffect.h"
#include "src/board/effects/FlightPath.h"

using namespace Engine;

namespace {

constexpr int kFlights = 1000;
constexpr float kSpeed = 1.5f;  // the node clock's speed: the path takes 1 / kSpeed seconds
constexpr float kBend = 2.0f;   // the sideways offset's length
constexpr float kShrink = 0.1f; // the flight shrinks this long before it calls back
constexpr int kMaxFrames = 600; // a safety net: a run that never lands ends the benchmark with an error

struct Path {
    Vector3 start, target;
    float angle;
};

std::vector<Path> Paths() {
    std::vector<Path> paths;
    for (int i = 0; i < kFlights; ++i) {
        const float a = static_cast<float>(i) * 0.37f;
        paths.push_back(
            {{std::cos(a) * 5, std::sin(a) * 8, 0}, {3, 9, 0}, static_cast<float>((i * 37) % 360)});
    }
    return paths;
}

void BM_CollectionFlights(benchmark::State& state) {
    Runtime rt;
    const std::vector<Path> paths = Paths();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        int arrived = 0;
        std::vector<Handle<Match3::CollectionEffectNormal>> flights;
        for (const Path& p : paths) {
            GameObject* go = GameObject::Create("flight");
            go->SetActive(false);
            auto* fx = go->AddComponent<Match3::CollectionEffectNormal>();
            fx->speed = MinMaxFloat(kSpeed, kSpeed);
            fx->offsetDistace = MinMaxFloat(kBend, kBend);
            fx->offsetAngle = MinMaxFloat(p.angle, p.angle);
            fx->gravityLocker = false;
            // Both sides remove their objects outside the timing: the flight is not killed at its end.
            fx->killAfterLifetime = false;
            Match3::ILiveContent::Add(fx);
            go->transform()->SetPosition(p.start);
            fx->SetTarget(p.target);
            fx->onReach = [&arrived] { ++arrived; };
            flights.push_back(fx);
        }
        state.ResumeTiming();
        for (auto& fx : flights)
            fx->Play();
        for (frames = 0; arrived < kFlights && frames < kMaxFrames; ++frames)
            rt.StepFrames(1);
        state.PauseTiming();
        if (arrived < kFlights) state.SkipWithError("flights did not land");
        // A flight whose life is over has already gone back; the rest are removed here.
        for (auto& fx : flights)
            if (fx) Object::DestroyImmediate(fx->gameObject());
        Match3::ILiveContent::Clear();
        rt.StepFrames(1);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.SetItemsProcessed(state.iterations() * kFlights);
}
BENCHMARK(BM_CollectionFlights)->Unit(benchmark::kMillisecond);

void BM_TweensOnTheSamePaths(benchmark::State& state) {
    Runtime rt;
    const std::vector<Path> paths = Paths();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        int arrived = 0;
        std::vector<Transform*> objects;
        for (const Path& p : paths) {
            Transform* t = GameObject::Create("moved")->transform();
            t->SetPosition(p.start);
            objects.push_back(t);
        }
        state.ResumeTiming();
        for (int i = 0; i < kFlights; ++i) {
            Transform* t = objects[static_cast<size_t>(i)];
            const Path& p = paths[static_cast<size_t>(i)];
            const Vector3 offset = Match3::FlightPath::NodeOffset(p.angle, kBend);
            Tween::Float(1.0f, 0.0f, 1.0f / kSpeed,
                         [t, p, offset](float time) {
                             t->SetPosition(
                                 Match3::FlightPath::NodePosition(p.start, p.target, offset, time));
                         })
                .SetEase(Ease::Linear)
                .OnComplete(
                    [t, &arrived] { DOScale(t, 0.8f, kShrink).OnComplete([&arrived] { ++arrived; }); });
        }
        for (frames = 0; arrived < kFlights && frames < kMaxFrames; ++frames)
            rt.StepFrames(1);
        state.PauseTiming();
        if (arrived < kFlights) state.SkipWithError("tweens did not finish");
        for (Transform* t : objects)
            Object::DestroyImmediate(t->gameObject());
        rt.StepFrames(1);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.SetItemsProcessed(state.iterations() * kFlights);
}
BENCHMARK(BM_TweensOnTheSamePaths)->Unit(benchmark::kMillisecond);

} // namespace
