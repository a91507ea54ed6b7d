#pragma once
#include <functional>
#include <vector>

namespace Match3 {

// The draw of a board shuffle as a plain function: which chip goes to which slot.
namespace Shuffling {

constexpr int kMaxTries = 100;

// `order[j]` is the index (in the chip list) of the chip the j-th slot receives.
struct Plan {
    std::vector<int> order;
    bool success = false;
    int tries = 0;
};

// Tries up to `maxTries` fresh permutations of `count` chips (each drawn by `permute` from the
// identity order) until `hasMove` accepts one. After the last failed try the plan is the identity,
// so every chip goes back to the slot it is drawn in rather than stay where the last try left it.
Plan Draw(int count, const std::function<std::vector<int>(const std::vector<int>&)>& permute,
          const std::function<bool(const std::vector<int>&)>& hasMove, int maxTries = kMaxTries);

} // namespace Shuffling
} // namespace Match3
