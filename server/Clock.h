#pragma once
#include <chrono>
#include <cstdint>
#include <functional>

namespace Server {

// Unix seconds; tests hand in their own.
using Clock = std::function<int64_t()>;

inline Clock SystemClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
}

} // namespace Server
