// Autopilot frames on levels 25 to 29 (ingredients, colour-changing and layered chips, general bombs,
// pearls and honey) against levels 1 to 10. Target: the piece levels at most 2x slower per frame.
#include "../support/LevelFrames.h"

namespace {
void BM_PieceLevelFrames(benchmark::State& state) {
    LevelFramesBench::Run(state, 25, 29, "bench_autopilot_levels");
}
} // namespace
BENCHMARK(BM_PieceLevelFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
