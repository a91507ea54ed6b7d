/*
 * Hashes a text to 64 bits by running its bytes through a four-word state seeded from a
 * per-process key. The text is absorbed in eight-byte little-endian words, the tail is packed with
 * the length into one last word, and three closing rounds mix the state before it is folded into
 * the result. The key is made on the first call and shared by later ones, so equal texts hash
 * alike throughout a run.
 */
#include "engine/io/KeyedHash.h"

#include <array>
#include <chrono>
#include <cstring>

#include "engine/io/SecureRandom.h"

namespace Engine {
namespace {

constexpr std::uint64_t Rotl(std::uint64_t x, int b) {
    // b must lie between 1 and 63, since shifting a 64-bit value by 64 is undefined.
    return (x << b) | (x >> (64 - b));
}

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void Round() {
        v0 += v1;
        v1 = Rotl(v1, 13);
        v1 ^= v0;
        v0 = Rotl(v0, 32);
        v2 += v3;
        v3 = Rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = Rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = Rotl(v1, 17);
        v1 ^= v2;
        v2 = Rotl(v2, 32);
    }
    void Absorb(std::uint64_t m) {
        v3 ^= m;
        Round();
        v0 ^= m;
    }
};

std::uint64_t LoadLittle(const unsigned char* p, std::size_t n) {
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < n; ++i)
        m |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return m;
}

std::array<std::uint64_t, 2> MakeKey() {
    std::array<std::uint8_t, 16> bytes{};
    if (!SecureRandom::Fill(bytes)) {
        // Without an entropy source the index still works; it is only easier to aim at.
        const auto now =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        std::memcpy(bytes.data(), &now, sizeof now);
    }
    return {LoadLittle(bytes.data(), 8), LoadLittle(bytes.data() + 8, 8)};
}

} // namespace

std::uint64_t KeyedHash(std::string_view text) noexcept {
    static const std::array<std::uint64_t, 2> key = MakeKey();
    SipState s{key[0] ^ 0x736f6d6570736575ULL, key[1] ^ 0x646f72616e646f6dULL, key[0] ^ 0x6c7967656e657261ULL,
               key[1] ^ 0x7465646279746573ULL};
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        s.Absorb(LoadLittle(p + i, 8));
    // This word is absorbed even when no bytes remain. At most seven tail bytes are left, so the
    // top byte is free for the length modulo 256, which tells "a" from "a" followed by a zero
    // byte.
    s.Absorb(LoadLittle(p + i, n - i) | (static_cast<std::uint64_t>(n & 0xff) << 56));
    s.v2 ^= 0xff;
    s.Round();
    s.Round();
    s.Round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

} // namespace Engine
