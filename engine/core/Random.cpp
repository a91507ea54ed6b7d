/*
 * Produces reproducible random numbers from a 128-bit state. The static calls share one global
 * state, while each Generator carries its own, and both go through the same helpers, so equal
 * seeds and equal call sequences give equal results. An integer or float draw consumes one 32-bit
 * output, so adding or dropping a draw shifts what follows in that stream.
 */
#include "engine/core/Random.h"

namespace Engine {
namespace {

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Advances x in place, which is why two calls in a row give SeedState different words.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void SeedState(Random::State& st, uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    st.s[0] = static_cast<uint32_t>(a);
    st.s[1] = static_cast<uint32_t>(a >> 32);
    st.s[2] = static_cast<uint32_t>(b);
    st.s[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would stay zero forever, because the step only shifts, rotates and XORs.
    if (!(st.s[0] | st.s[1] | st.s[2] | st.s[3])) st.s[0] = 1;
}

uint32_t NextOf(Random::State& st) {
    uint32_t* s = st.s;
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int RangeOf(Random::State& st, int min, int max) {
    // An empty range returns without a draw, so the stream does not advance.
    if (max <= min) return min;
    // Widening first keeps the difference from overflowing when min is very negative and max very
    // large.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Scales the draw by its high bits instead of a modulo: a draw of 0x80000000 with span 10
    // gives 5.
    uint64_t r = (static_cast<uint64_t>(NextOf(st)) * span) >> 32;
    return static_cast<int>(min + static_cast<int64_t>(r));
}

float ValueOf(Random::State& st) {
    // 24 bits give every float in [0, 1] with an even step; both ends are reachable.
    return static_cast<float>(NextOf(st) >> 8) / 16777215.0f;
}

struct Global {
    Random::State state{};
    uint64_t seed = 0;
    Global() { SeedState(state, 0); }
};

// Built on first use with seed 0, so draws made before InitState are repeatable too.
Global& G() {
    static Global g;
    return g;
}

} // namespace

void Random::InitState(uint64_t seed) {
    G().seed = seed;
    SeedState(G().state, seed);
}
Random::State Random::GetState() { return G().state; }
// Restores only the stream position; Seed still reports the value last given to InitState.
void Random::SetState(const State& state) { G().state = state; }
uint64_t Random::Seed() { return G().seed; }
uint32_t Random::NextUInt() { return NextOf(G().state); }
int Random::Range(int min, int max) { return RangeOf(G().state, min, max); }
float Random::Range(float min, float max) { return min + (max - min) * ValueOf(G().state); }
float Random::Value() { return ValueOf(G().state); }

Random::Generator::Generator(uint64_t seed) { SeedState(state, seed); }
uint32_t Random::Generator::Next() { return NextOf(state); }
int Random::Generator::Range(int min, int max) { return RangeOf(state, min, max); }
float Random::Generator::Range(float min, float max) { return min + (max - min) * ValueOf(state); }
float Random::Generator::Value() { return ValueOf(state); }

} // namespace Engine
