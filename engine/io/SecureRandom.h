#pragma once
#include "engine/io/Bytes.h"

namespace Engine {

// Unpredictable bytes from the operating system's generator, through OpenSSL. For keys, IVs and the one
// seed that must not be guessable; game randomness goes through Engine::Random so runs replay.
class SecureRandom {
public:
    // False (and the buffer unspecified) when the generator fails, which OpenSSL reports only when the
    // system has no entropy source.
    static bool Fill(std::span<std::uint8_t> buffer);
    // Empty when the generator fails.
    static Bytes Generate(size_t count);
};

} // namespace Engine
