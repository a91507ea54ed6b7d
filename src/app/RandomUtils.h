#pragma once
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Tavrin::Scripts::Common {

// Shuffling with a shared generator of its own stream.
class RandomUtils {
public:
    // Seeded once from the game's random service, so a seeded run shuffles the same way.
    static Engine::Random::Generator& Rand();

    // Fisher–Yates from the back: for i = n-1 down to 0, swap i with j drawn from [0, i].
    template <class T> static void Shuffle(std::span<T> arr) {
        for (size_t i = arr.size(); i-- > 0;) {
            const int j = Rand().Range(0, static_cast<int>(i) + 1);
            std::swap(arr[static_cast<size_t>(j)], arr[i]);
        }
    }
    template <class T> static void Shuffle(std::vector<T>& arr) { Shuffle(std::span<T>(arr)); }
};

} // namespace Tavrin::Scripts::Common
