#pragma once
#include <cstdint>

#include "engine/io/Json.h"
#include "src/app/D_MonoSingleton.h"

// The server clock: the server time of the last login or start-up reply plus the whole seconds of
// the device's run time since it arrived. Buff ends and life refills are counted on it, never on
// the device's wall clock. Before any reply it counts from 0.
class TimeLogic : public D_MonoSingleton<TimeLogic> {
public:
    // Takes the start-up reply's "serverTime" (seconds) as the new reference; a reply without it fails
    // with std::invalid_argument and changes nothing.
    void OnGameInit(const Engine::Json& resp);
    // Takes a login reply's server time as the new reference.
    void OnLogin(int64_t serverTime);

    // Server seconds now.
    int64_t Now() const;

    int64_t ServerTime = 0;
    // Device seconds since 1970 at the last reference.
    int64_t ClientTime = 0;
    // Whole seconds of run time at the last reference.
    int64_t GameStartTime = 0;
};
