/*
 * Parses a fault description into a FaultPlan and counts calls to decide which ones get the fault.
 */
#include "server/FaultPlan.h"

#include <charconv>

namespace Server {

std::optional<FaultPlan> FaultPlan::Parse(const std::string& mode, int every) {
    if (every < 1) return std::nullopt;
    FaultPlan plan;
    plan.Every = every;
    if (mode.rfind("delay=", 0) == 0) {
        const char* begin = mode.data() + 6;
        const char* end = mode.data() + mode.size();
        auto [ptr, ec] = std::from_chars(begin, end, plan.DelayMs);
        // The number must fill the rest of the text: "delay=250" gives 250, "delay=250ms" is
        // refused.
        if (ec != std::errc() || ptr != end || begin == end || plan.DelayMs < 0 || plan.DelayMs > 600000)
            return std::nullopt;
        plan.Mode = Kind::Delay;
    } else if (mode == "status=500") {
        plan.Mode = Kind::Status500;
    } else if (mode == "drop") {
        plan.Mode = Kind::Drop;
    } else if (mode == "garbage") {
        plan.Mode = Kind::Garbage;
    } else {
        return std::nullopt;
    }
    return plan;
}

bool FaultPlan::Hit() {
    if (Mode == Kind::None) return false;
    // The atomic increment gives concurrent calls distinct numbers; with Every at 3, calls 3, 6
    // and 9 hit.
    int64_t n = ++m_calls;
    return n % Every == 0;
}

} // namespace Server
