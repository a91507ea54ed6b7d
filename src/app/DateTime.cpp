/*
 * Stores a moment as a count of ticks from 1970-01-01 00:00, negative before it, plus a kind that
 * tells how to read it. The Calendar functions convert between a day number and year, month and
 * day; the constructor goes one way, the getters and ToString the other. Splitting ticks into
 * days, hours or seconds relies on FloorDiv so that moments before 1970 come out right. Parse
 * checks a text completely before it builds a value.
 */
#include "src/app/DateTime.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/platform/WallClock.h"

namespace Calendar {

// Counts years from March, so that the leap day is the last day of a year and month lengths follow
// one formula. 1970-01-01 becomes year 1969, era 4, year 369 of the era, day 306 of the year; that
// is day 135080 of the era, and 4 * 146097 + 135080 - 719468 = 0.
int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    // An era is 400 years or 146097 days, after which the calendar repeats. Subtracting 399 first
    // makes the division round down for negative years: -1 belongs to era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil. Day 0 becomes 719468, which is era 4, day 135080, year 369, day
// 306 of the March-based year, month index 10; that gives January 1, and the year is raised by one
// to 1970.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the year within the
    // era, 0 to 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

} // namespace Calendar

namespace {

constexpr int64_t kDay = TimeSpan::TicksPerDay;

// Rounds down where C++ division rounds toward zero. One tick before 1970 must fall on day -1, the
// last of 1969, not on day 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

const std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
const std::array<const char*, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

// The minus sign does not count toward the width: -5 at width 2 gives "-05".
std::string Pad(int64_t v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

} // namespace

// Ranges are not checked; the parts are simply added up, so hour 24 gives midnight of the next
// day. The kind is only stored and shifts nothing.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_ticks(Calendar::DaysFromCivil(year, month, day) * kDay + hour * TimeSpan::TicksPerHour +
              minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond),
      m_kind(kind) {}

DateTime DateTime::UtcNow() {
    return DateTime(Engine::WallClock::UtcNowTicks(), DateTimeKind::Utc);
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::Year() const {
    int y, m, d;
    Calendar::CivilFromDays(FloorDiv(m_ticks, kDay), y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Calendar::CivilFromDays(FloorDiv(m_ticks, kDay), y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Calendar::CivilFromDays(FloorDiv(m_ticks, kDay), y, m, d);
    return d;
}
// Subtracts the start of the day first, so the remainder is never negative: one tick before 1970
// gives hour 23. The smaller units do the same with the start of their hour, minute or second.
int DateTime::Hour() const {
    return static_cast<int>((m_ticks - FloorDiv(m_ticks, kDay) * kDay) / TimeSpan::TicksPerHour);
}
int DateTime::Minute() const {
    return static_cast<int>((m_ticks - FloorDiv(m_ticks, TimeSpan::TicksPerHour) * TimeSpan::TicksPerHour) /
                            TimeSpan::TicksPerMinute);
}
int DateTime::Second() const {
    return static_cast<int>(
        (m_ticks - FloorDiv(m_ticks, TimeSpan::TicksPerMinute) * TimeSpan::TicksPerMinute) /
        TimeSpan::TicksPerSecond);
}
int DateTime::Millisecond() const {
    return static_cast<int>(
        (m_ticks - FloorDiv(m_ticks, TimeSpan::TicksPerSecond) * TimeSpan::TicksPerSecond) /
        TimeSpan::TicksPerMillisecond);
}
DayOfWeek DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const int64_t days = FloorDiv(m_ticks, kDay);
    // Sunday is 0, so day 0 gives 4, Thursday. The second "+ 7" and "% 7" bring negative
    // remainders back into range: day -5 gives -1, then 6, Saturday. The leading "::" is needed
    // because the method hides the type of the same name.
    return static_cast<::DayOfWeek>(((days + 4) % 7 + 7) % 7);
}
DateTime DateTime::Date() const {
    return DateTime(FloorDiv(m_ticks, kDay) * kDay, m_kind);
}

// A part of a tick is cut off toward zero, for negative amounts too.
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(static_cast<int64_t>(std::trunc(seconds * TimeSpan::TicksPerSecond)));
}
DateTime DateTime::AddMilliseconds(double ms) const {
    return AddTicks(static_cast<int64_t>(std::trunc(ms * TimeSpan::TicksPerMillisecond)));
}
// A day is a fixed number of ticks, so a clock change in local time is not taken into account.
DateTime DateTime::AddDays(double days) const {
    return AddTicks(static_cast<int64_t>(std::trunc(days * static_cast<double>(kDay))));
}

// An Unspecified value is treated as UTC here, whereas ToUniversalTime treats it as local. The
// kind must therefore be right before either is called.
DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    const int offset = Engine::WallClock::LocalOffsetSeconds(FloorDiv(m_ticks, TimeSpan::TicksPerSecond));
    return DateTime(m_ticks + offset * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    const int64_t localSeconds = FloorDiv(m_ticks, TimeSpan::TicksPerSecond);
    const int64_t utcSeconds = Engine::WallClock::LocalToUtcSeconds(localSeconds);
    // Shifts the ticks by the difference instead of rebuilding them from seconds, which keeps the
    // fraction of a second.
    return DateTime(m_ticks + (utcSeconds - localSeconds) * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

// Reads the format as runs of one repeated character; the letter picks the field and the run
// length its form. For May 6, "M" gives "5", "MM" "05", "MMM" "May", and "ddd" gives the short
// weekday name.
std::string DateTime::ToString(std::string_view f) const {
    int y, mo, d;
    Calendar::CivilFromDays(FloorDiv(m_ticks, kDay), y, mo, d);
    const int h = Hour(), mi = Minute(), s = Second();
    const int64_t fraction = m_ticks - FloorDiv(m_ticks, TimeSpan::TicksPerSecond) * TimeSpan::TicksPerSecond;
    std::string out;
    for (size_t i = 0; i < f.size();) {
        const char c = f[i];
        size_t n = 1;
        while (i + n < f.size() && f[i + n] == c)
            ++n;
        switch (c) {
        case 'y':
            // One or two letters keep only the last two digits of the year: "yy" gives "05" for
            // 2005.
            out += n <= 2 ? Pad(y % 100, static_cast<int>(n)) : Pad(y, static_cast<int>(n));
            break;
        case 'M':
            out += n >= 4   ? kMonths[mo - 1]
                   : n == 3 ? std::string(kMonths[mo - 1]).substr(0, 3)
                            : Pad(mo, static_cast<int>(n));
            break;
        case 'd': {
            const char* name = kDays[static_cast<int>(DayOfWeek())];
            out += n >= 4 ? name : n == 3 ? std::string(name).substr(0, 3) : Pad(d, static_cast<int>(n));
            break;
        }
        case 'H':
            out += Pad(h, n >= 2 ? 2 : 1);
            break;
        case 'h':
            // On the 12-hour clock both midnight and noon show as 12.
            out += Pad(h % 12 == 0 ? 12 : h % 12, n >= 2 ? 2 : 1);
            break;
        case 'm':
            out += Pad(mi, n >= 2 ? 2 : 1);
            break;
        case 's':
            out += Pad(s, n >= 2 ? 2 : 1);
            break;
        case 'f': {
            // Padded to seven digits before cutting, so leading zeros survive; "fff" takes the
            // first three digits without rounding.
            std::string digits = Pad(fraction, 7);
            out += digits.substr(0, n > 7 ? 7 : n);
            break;
        }
        case 't':
            out += n >= 2 ? (h < 12 ? "AM" : "PM") : (h < 12 ? "A" : "P");
            break;
        case '\'':
        case '"': {
            const size_t close = f.find(c, i + 1);
            // Quoted text is copied literally; without a closing quote it runs to the end of the
            // format. The continue is needed because i has already been moved past the quote.
            const size_t end = close == std::string_view::npos ? f.size() : close;
            out += f.substr(i + 1, end - i - 1);
            i = end == f.size() ? end : end + 1;
            continue;
        }
        case '\\':
            if (i + 1 < f.size()) out += f[i + 1];
            i += 2;
            continue;
        default:
            out.append(n, c);
            break;
        }
        i += n;
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int a = 0, b = 0, c = 0, h = 0, mi = 0, s = 0;
    char sep1 = 0, sep2 = 0, t = 0, z = 0;
    int consumed = 0;
    std::string str(text);
    // %n stores how much was read but is not counted in the result, so a complete date gives 5.
    const int got = std::sscanf(str.c_str(), "%d%c%d%c%d%n", &a, &sep1, &b, &sep2, &c, &consumed);
    if (got < 5 || sep1 != sep2 || (sep1 != '-' && sep1 != '/' && sep1 != '.')) return std::nullopt;
    int year = a, month = b, day = c;
    // "5/6/2024" is read as May 6, 2024. If the last number is 31 or less, the order stays year,
    // month, day.
    if (a <= 31 && c > 31) { // month first
        year = c;
        month = a;
        day = b;
    }
    std::string rest = str.substr(static_cast<size_t>(consumed));
    if (!rest.empty()) {
        int used = 0;
        const int timeGot = std::sscanf(rest.c_str(), "%c%d:%d%n", &t, &h, &mi, &used);
        // Text after the date must be a time with at least hour and minute, set off by a space or
        // a "T".
        if (timeGot < 3 || (t != ' ' && t != 'T')) return std::nullopt;
        rest = rest.substr(static_cast<size_t>(used));
        if (!rest.empty() && rest[0] == ':') {
            int usedSec = 0;
            if (std::sscanf(rest.c_str(), ":%d%n", &s, &usedSec) < 1) return std::nullopt;
            rest = rest.substr(static_cast<size_t>(usedSec));
        }
        if (!rest.empty()) {
            // Only a single "Z" may follow, so a fraction or a numeric offset makes the whole
            // parse fail. The assignment keeps the letter for choosing the kind at the end.
            if (rest.size() != 1 || (z = rest[0]) != 'Z') return std::nullopt;
        }
    }
    // Must come before the table lookup below, which uses month - 1 as its index.
    if (month < 1 || month > 12 || day < 1 || day > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 59)
        return std::nullopt;
    static constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The table allows 29 days in February, and the second test rejects the 29th outside leap
    // years: 2000 has one, 1900 does not.
    if (day > kMonthDays[month - 1] || (month == 2 && day == 29 && !leap)) return std::nullopt;
    return DateTime(year, month, day, h, mi, s, z == 'Z' ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}
