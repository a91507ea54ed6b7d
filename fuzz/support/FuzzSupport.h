#pragma once
// What every fuzz target shares: the input as text, the log kept off the terminal (a fuzzer runs a
// reader millions of times, and its refusals are expected), and a contract check that stops the run
// the way a crash does, so the fuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Mutes the log echo once per process; error lines still reach listeners and the log file.
inline void Quiet() {
    static const bool once = [] {
        Engine::Log::SetEchoToStderr(std::getenv("FUZZ_LOG") != nullptr);
        return true;
    }();
    (void)once;
}

[[noreturn]] inline void Broken(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "contract broken: %s\n%.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void Expect(bool ok, const char* what, std::string_view detail = {}) {
    if (!ok) Broken(what, detail);
}

// The first byte picks one of `count` variants of a target; the rest is the document.
struct Picked {
    unsigned choice = 0;
    std::string_view rest;
};
inline Picked Pick(const uint8_t* data, size_t size, unsigned count) {
    if (size == 0) return {};
    return {static_cast<unsigned>(data[0]) % count, Text(data + 1, size - 1)};
}

} // namespace Fuzz
