/*
 * Derives whole seconds and day values from DateTime ticks, and turns frame steps into one-second
 * ticks for listeners. Update feeds internal_Accumulate, which calls the registered listeners. The
 * accumulator and listener list are static, so the static methods work on them without an
 * instance.
 */
#include "src/app/SystemClock.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "src/app/EventDispatcher.h"
#include "src/app/EventKey.h"
#include "src/app/TextFormat.h"

namespace {
constexpr int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
} // namespace

int SystemClock::Now() {
    const TimeSpan since = DateTime::UtcNow() - UtcStartTime;
    return static_cast<int>(since.Ticks / kTicksPerSecond);
}

std::string SystemClock::DateKey() {
    const DateTime now = DateTime::UtcNow();
    return TextFormat::Format("{0}_{1}_{2}", now.Year(), now.Month(), now.Day());
}

// Reads the date's own year, month and day as UTC without converting it; 2 January 1970 at any
// hour gives 86400.
int SystemClock::Get0ClockOfUtcTime(const DateTime& date) {
    const DateTime midnight(date.Year(), date.Month(), date.Day(), 0, 0, 0, DateTimeKind::Utc);
    return static_cast<int>((midnight - UtcStartTime).Ticks / kTicksPerSecond);
}

DateTime SystemClock::SecondToDateTime(double second) {
    return UtcStartTime.AddSeconds(second);
}

bool SystemClock::SameDay(const DateTime& a, const DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

// The days are UTC days: 86399 and 86400 are one second apart but on different days.
bool SystemClock::SameDay(int a, int b) {
    return SameDay(SecondToDateTime(a), SecondToDateTime(b));
}

// Counts full 24-hour periods, not calendar days: from 23:00 to 01:00 the next day is 0.
int SystemClock::DaySpan(const DateTime& end, const DateTime& start) {
    return static_cast<int>((end - start).Ticks / kTicksPerDay);
}

int SystemClock::day() const {
    return DateTime::Now().Day();
}

void SystemClock::AddListener(Listener callback) {
    if (callback) OnSecond.push_back(std::move(callback));
}

void SystemClock::RemoveListener(const Listener& callback) {
    auto it = std::find(OnSecond.rbegin(), OnSecond.rend(), callback);
    // A reverse iterator's base is one element further on, so it is advanced first to erase the
    // element found.
    if (it != OnSecond.rend()) OnSecond.erase(std::next(it).base());
}

void SystemClock::Init() {
    EventUtil::EventDispatcher::AddEventListener(EventKey::HeartBeat, &SystemClock::OnHeartBeat,
                                                 "OnHeartBeat");
}

void SystemClock::Update() {
    internal_Accumulate(Engine::Time::FixedDeltaTime());
}

void SystemClock::internal_Accumulate(float step) {
    _sumTime += step;
    while (_sumTime >= 1.0f) {
        // Taken off before the listeners run, so an exception does not leave the same second to be
        // raised again.
        _sumTime -= 1.0f;
        // A listener's exception leaves this tick at that listener, as the frame loop reports it.
        const std::vector<Listener> listeners = OnSecond;
        // Walking the copy lets a listener add or remove registrations during the tick; one
        // removed meanwhile is still called this time.
        for (const auto& l : listeners)
            l();
    }
}

void SystemClock::internal_Reset() {
    _sumTime = 0;
    OnSecond.clear();
}
