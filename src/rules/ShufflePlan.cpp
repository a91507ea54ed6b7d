/*
 * Draws a shuffle by asking `permute` for one order after another and keeping the first that
 * `hasMove` accepts.
 */
#include "src/rules/ShufflePlan.h"

#include <numeric>

namespace Match3::Shuffling {

Plan Draw(int count, const std::function<std::vector<int>(const std::vector<int>&)>& permute,
          const std::function<bool(const std::vector<int>&)>& hasMove, int maxTries) {
    Plan plan;
    std::vector<int> identity(static_cast<size_t>(count > 0 ? count : 0));
    std::iota(identity.begin(), identity.end(), 0);
    for (plan.tries = 1; plan.tries <= maxTries; ++plan.tries) {
        std::vector<int> order = permute(identity);
        if (hasMove(order)) {
            plan.order = std::move(order);
            plan.success = true;
            return plan;
        }
    }
    // The loop leaves the counter one past the limit, so 100 failed tries would read 101 without
    // this.
    plan.tries = maxTries;
    plan.order = identity;
    return plan;
}

} // namespace Match3::Shuffling
