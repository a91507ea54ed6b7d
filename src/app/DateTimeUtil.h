#pragma once
#include <cstdint>
#include <string>

#include "src/app/DateTime.h"

namespace Tavrin::Scripts::Common {

// Countdown and duration texts, and Unix times as dates.
class DateTimeUtil {
public:
    inline static const DateTime UnixEpoch{1970, 1, 1, 0, 0, 0, DateTimeKind::Utc};

    // "mm:ss" under an hour, "hh:mm:ss" from an hour on, where the hours count the whole days too
    // (a day and an hour is "25:00:00"). No sign is printed.
    static std::string ShortTimeSpanToString(TimeSpan tl);
    static std::string ShortSecondsToString(int64_t seconds);
    // "hh:mm:ss" under a day, "{days}天{hours}小时" from a day on.
    static std::string TimeSpanToString(TimeSpan tl);

    static DateTime UnixSecondsToDateTime(int64_t unixSeconds);
    // Midnight of the given weekday in dt's week; from a Sunday, the other weekdays lie before it.
    static DateTime GetDateTimeOfWeekDay(const DateTime& dt, DayOfWeek weekday);
};

} // namespace Tavrin::Scripts::Common
