#include "engine/platform/WallClock.h"

#include <chrono>
#include <ctime>

namespace Engine {
namespace {
std::optional<int64_t> g_fixedTicks;
std::optional<int> g_fixedOffset;

int SystemOffset(std::time_t t) {
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &t);
    std::tm utc{};
    gmtime_s(&utc, &t);
    utc.tm_isdst = local.tm_isdst;
    return static_cast<int>(std::difftime(std::mktime(&local), std::mktime(&utc)));
#else
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
#endif
}
} // namespace

int64_t WallClock::UtcNowTicks() {
    if (g_fixedTicks) return *g_fixedTicks;
    using namespace std::chrono;
    return duration_cast<duration<int64_t, std::ratio<1, TicksPerSecond>>>(
               system_clock::now().time_since_epoch())
        .count();
}

int WallClock::LocalOffsetSeconds(int64_t utcSeconds) {
    if (g_fixedOffset) return *g_fixedOffset;
    return SystemOffset(static_cast<std::time_t>(utcSeconds));
}

int64_t WallClock::LocalToUtcSeconds(int64_t localSeconds) {
    if (g_fixedOffset) return localSeconds - *g_fixedOffset;
    // The offset at the guess can differ from the one at the answer near a change of offset; one
    // correction settles it (the earlier reading wins in a repeated hour).
    int64_t guess = localSeconds - SystemOffset(static_cast<std::time_t>(localSeconds));
    int64_t again = localSeconds - SystemOffset(static_cast<std::time_t>(guess));
    return again < guess ? again : guess;
}

void WallClock::SetFixedUtcTicks(std::optional<int64_t> ticks) {
    g_fixedTicks = ticks;
}
void WallClock::SetFixedLocalOffset(std::optional<int> seconds) {
    g_fixedOffset = seconds;
}

} // namespace Engine
