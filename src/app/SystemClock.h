#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "src/app/D_MonoSingleton.h"
#include "src/app/DateTime.h"

// The game's wall clock in whole UTC seconds, a per-day key, a few date operations, and OnSecond:
// a tick for countdown views, counted from fixed steps rather than real time (each frame adds one
// fixed step; every whole second accumulated raises the tick once). Listeners read the time they
// show from the clock, never from the number of ticks.
class SystemClock : public D_MonoSingleton<SystemClock> {
public:
    using Listener = Engine::Delegate<void()>;

    inline static const DateTime UtcStartTime{1970, 1, 1, 0, 0, 0, DateTimeKind::Utc};

    static int Now();
    static std::string DateKey();
    static int Get0ClockOfUtcTime(const DateTime& date);
    static DateTime SecondToDateTime(double second);
    static bool SameDay(const DateTime& a, const DateTime& b);
    static bool SameDay(int a, int b);
    static int DaySpan(const DateTime& end, const DateTime& start);
    // Day of the month of the device's local date.
    int day() const;

    static void AddListener(Listener callback);
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    static void AddListener(T* target, void (C::*method)()) { AddListener(Listener(target, method)); }
    // Removes the last registration of the callback.
    static void RemoveListener(const Listener& callback);
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    static void RemoveListener(T* target, void (C::*method)()) { RemoveListener(Listener(target, method)); }

    // Listens to "HeartBeat" with an operation that does nothing.
    void Init();

    // One frame's worth of ticking: adds `step` and raises OnSecond per whole second. Exposed so
    // the accumulator can be driven without a frame loop.
    static void internal_Accumulate(float step);
    static float internal_SumTime() { return _sumTime; }
    static void internal_SetSumTime(float seconds) { _sumTime = seconds; }
    static int internal_ListenerCount() { return static_cast<int>(OnSecond.size()); }
    // Forgets the accumulated time and every listener (a fresh run, tests).
    static void internal_Reset();

protected:
    void Update() override;

private:
    static void OnHeartBeat() {}

    inline static float _sumTime = 0;
    inline static int _serverTime = 0;
    inline static float _acquire_ServerTime_time = 0;
    inline static std::vector<Listener> OnSecond;
};
