#include "src/app/DateTimeUtil.h"

#include <cstdlib>

#include "src/app/TextFormat.h"

namespace Tavrin::Scripts::Common {
namespace {
std::string Two(int64_t v) {
    v = std::llabs(v);
    std::string text = std::to_string(v);
    if (v < 10) text.insert(0, 1, '0');
    return text;
}
} // namespace

std::string DateTimeUtil::ShortTimeSpanToString(TimeSpan tl) {
    // The whole hours of the span, days included: a countdown of more than a day must not read as
    // a few hours.
    const int64_t hours = tl.Ticks / TimeSpan::TicksPerHour;
    if (hours <= 0) return Two(tl.Minutes()) + ":" + Two(tl.Seconds());
    return Two(hours) + ":" + Two(tl.Minutes()) + ":" + Two(tl.Seconds());
}

std::string DateTimeUtil::ShortSecondsToString(int64_t seconds) {
    return ShortTimeSpanToString(TimeSpan::FromSeconds(seconds));
}

std::string DateTimeUtil::TimeSpanToString(TimeSpan tl) {
    if (tl.Days() <= 0) return Two(tl.Hours()) + ":" + Two(tl.Minutes()) + ":" + Two(tl.Seconds());
    return TextFormat::Format("{0}天{1}小时", tl.Days(), tl.Hours());
}

DateTime DateTimeUtil::UnixSecondsToDateTime(int64_t unixSeconds) {
    return UnixEpoch.AddTicks(unixSeconds * TimeSpan::TicksPerSecond).ToLocalTime();
}

DateTime DateTimeUtil::GetDateTimeOfWeekDay(const DateTime& dt, DayOfWeek weekday) {
    const int current = static_cast<int>(dt.DayOfWeek());
    int offset = static_cast<int>(weekday) - current;
    if (dt.DayOfWeek() == DayOfWeek::Sunday && weekday != DayOfWeek::Sunday)
        offset = static_cast<int>(weekday) - 7;
    return dt.Date().AddDays(offset);
}

} // namespace Tavrin::Scripts::Common
