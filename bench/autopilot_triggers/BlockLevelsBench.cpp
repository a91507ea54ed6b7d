// Autopilot frames on levels 46 to 50 (paper dragons, lantern stacks, bells, the glow frog and its
// bubbles, street lamps, flower pots and the moss they plant) against levels 1 to 10. Target: the
// block levels at most 2x slower per frame.
#include "../support/LevelFrames.h"

namespace {
void BM_BlockLevelFrames(benchmark::State& state) {
    LevelFramesBench::Run(state, 46, 50, "bench_autopilot_triggers");
}
} // namespace
BENCHMARK(BM_BlockLevelFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
