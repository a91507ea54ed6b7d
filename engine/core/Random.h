#pragma once
#include <cstdint>

namespace Engine {

// The one random service of the game. Every draw goes through it so that a seed reproduces a run.
// The generator (xoshiro128**) and the float derivations are fixed, so results match on every
// platform and compiler.
class Random {
public:
    struct State {
        uint32_t s[4];
        bool operator==(const State&) const = default;
    };

    static void InitState(uint64_t seed);
    static State GetState();
    static void SetState(const State& state);
    static uint64_t Seed();

    // [min, max) for integers; min when max <= min.
    static int Range(int min, int max);
    // [min, max] for floats.
    static float Range(float min, float max);
    // [0, 1] inclusive.
    static float Value();
    static uint32_t NextUInt();

    // Independent generator with the same algorithm, for code that needs its own stream.
    class Generator {
    public:
        explicit Generator(uint64_t seed);
        uint32_t Next();
        int Range(int min, int max);
        float Range(float min, float max);
        float Value();
        State state{};
    };
};

} // namespace Engine
