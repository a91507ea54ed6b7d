/*
 * Fixes the time and zone that Engine::WallClock reports while the object lives, and releases both
 * when it is destroyed.
 */
#pragma once
#include <cstdint>

#include "engine/platform/WallClock.h"
#include "src/app/DateTime.h"

// Pins the wall clock and the zone for the length of a test.
class PinnedClock {
public:
    PinnedClock(const DateTime& utc, int localOffsetSeconds = 0) {
        Set(utc);
        Engine::WallClock::SetFixedLocalOffset(localOffsetSeconds);
    }
    ~PinnedClock() {
        Engine::WallClock::SetFixedUtcTicks(std::nullopt);
        Engine::WallClock::SetFixedLocalOffset(std::nullopt);
    }
    // A copy's destructor would release the clock while the original still relied on it.
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;

    void Set(const DateTime& utc) { Engine::WallClock::SetFixedUtcTicks(utc.TicksSince1970()); }
    void SetTicks(int64_t ticks) { Engine::WallClock::SetFixedUtcTicks(ticks); }
};
