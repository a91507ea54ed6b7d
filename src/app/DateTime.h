#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A signed interval in 100 ns ticks, with the day/hour/minute/second components the duration
// texts are made of (each carries the interval's sign).
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    int64_t Ticks = 0;

    static TimeSpan FromTicks(int64_t ticks) { return {ticks}; }
    static TimeSpan FromSeconds(int64_t seconds) { return {seconds * TicksPerSecond}; }
    static TimeSpan FromMilliseconds(int64_t ms) { return {ms * TicksPerMillisecond}; }
    static TimeSpan FromDays(int64_t days) { return {days * TicksPerDay}; }
    static TimeSpan Make(int days, int hours, int minutes, int seconds) {
        return {days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                seconds * TicksPerSecond};
    }

    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(Ticks / TicksPerMillisecond % 1000); }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }

    TimeSpan operator+(TimeSpan o) const { return {Ticks + o.Ticks}; }
    TimeSpan operator-(TimeSpan o) const { return {Ticks - o.Ticks}; }
    TimeSpan operator-() const { return {-Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time at 100 ns resolution with a kind (UTC, local or unspecified). Stored
// as ticks from 1970-01-01 00:00:00 as read on its own kind of clock; conversions between UTC and
// local use the device's zone (Engine::WallClock).
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(int64_t ticksSince1970, DateTimeKind kind) {
        return DateTime(ticksSince1970, kind);
    }

    static DateTime UtcNow();
    static DateTime Now();

    int64_t TicksSince1970() const { return m_ticks; }
    DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    ::DayOfWeek DayOfWeek() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;

    DateTime AddTicks(int64_t ticks) const { return DateTime(m_ticks + ticks, m_kind); }
    // Whole ticks, the fraction of a tick dropped.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddDays(double days) const;

    // An unspecified time counts as UTC for ToLocalTime and as local for ToUniversalTime.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // Custom format: yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s f.. tt, quoted
    // literals and '\' escapes; everything else is copied.
    std::string ToString(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;
    // Dates written year first ("2024-03-05", "2024/3/5 10:00:00", ISO with 'T') or month first
    // ("03/05/2024 10:00"); empty when the text is none of these.
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks); }
    // Clock readings are compared as they stand, kinds aside (as the calendar type does).
    TimeSpan operator-(const DateTime& o) const { return {m_ticks - o.m_ticks}; }
    bool operator==(const DateTime& o) const { return m_ticks == o.m_ticks; }
    auto operator<=>(const DateTime& o) const { return m_ticks <=> o.m_ticks; }

private:
    DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {}
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

// Calendar arithmetic on the proleptic Gregorian calendar.
namespace Calendar {
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);
} // namespace Calendar
