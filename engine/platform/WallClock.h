#pragma once
#include <cstdint>
#include <optional>

namespace Engine {

// The calendar clock of the device: UTC now and the local time zone's offset. Game time (frames,
// timers, waits) comes from Engine::Time; this is only for dates, time stamps and the local hour.
// Tests pin both the instant and the zone so that date texts are reproducible.
class WallClock {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000; // 100 ns ticks

    // 100 ns ticks since 1970-01-01 00:00:00 UTC.
    static int64_t UtcNowTicks();
    // Local time minus UTC, in seconds, at the given UTC instant (seconds since 1970).
    static int LocalOffsetSeconds(int64_t utcSeconds);
    // The UTC instant (seconds since 1970) of a local wall-clock reading (seconds since 1970 as read
    // on a local clock). In a repeated hour the earlier reading is taken.
    static int64_t LocalToUtcSeconds(int64_t localSeconds);

    // Test pins; an empty value returns to the system clock or zone.
    static void SetFixedUtcTicks(std::optional<int64_t> ticks);
    static void SetFixedLocalOffset(std::optional<int> seconds);
};

} // namespace Engine
