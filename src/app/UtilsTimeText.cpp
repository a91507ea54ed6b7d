/*
 * Implements the time and text helpers. The time functions treat integer seconds or milliseconds
 * as counted from the UTC epoch and convert them through DateTime ticks; only
 * GetTimeStampDateString brings in the local zone. The text filters walk code points with
 * Utf8::ForEach and copy the bytes of those they keep, whereas RemoveEmoji hands the whole text to
 * a regular expression.
 */
#include <cmath>
#include <cstdlib>
#include <regex>

#include "engine/platform/WallClock.h"
#include "src/app/Utf8.h"
#include "src/app/Utils.h"

namespace Framework::Utils {
namespace {

const DateTime kUtcEpoch{1970, 1, 1, 0, 0, 0, DateTimeKind::Utc};

bool Contains(const std::string& s, const char* token) {
    return s.find(token) != std::string::npos;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement is never scanned again.
    for (size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
        s.replace(pos, from.size(), to);
}

std::string Lead0(int64_t v) {
    std::string text = std::to_string(v);
    if (v <= 9) text.insert(0, 1, '0');
    return text;
}

// Unicode category "Other" within the basic multilingual plane, and everything beyond it (whose
// UTF-16 halves are surrogates).
bool IsOther(char32_t c) {
    if (c >= 0x10000) return true;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;                                   // Cc
    // ForEach does not reject surrogates written as three bytes, so they can arrive here: ED A0 80
    // decodes to U+D800.
    if (c >= 0xD800 && c <= 0xDFFF) return true;                                             // Cs
    if (c >= 0xE000 && c <= 0xF8FF) return true;                                             // Co
    if ((c >= 0xFDD0 && c <= 0xFDEF) || c == 0xFFFE || c == 0xFFFF) return true;             // Cn
    if (c == 0xAD || (c >= 0x600 && c <= 0x605) || c == 0x61C || c == 0x6DD || c == 0x70F || // Cf
        c == 0x890 || c == 0x891 || c == 0x8E2 || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
        (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) ||
        c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB))
        return true;
    return false;
}

} // namespace

std::string Utils::GetTimeString(std::string format, int seconds) {
    // Each unit starts as a total and is reduced only when the next larger one appears in the
    // format. For 93784 seconds (1 day, 2 h, 3 min, 4 s), "%hh:%mm:%ss" gives "26:03:04", "%d
    // %hh:%mm:%ss" gives "1 02:03:04" and "%mm:%ss" gives "1563:04".
    int64_t d = seconds / 86400, h = seconds / 3600, m = seconds / 60, s = seconds;
    // Widened before multiplying, since the product passes the int range from about 2.1 million
    // seconds on.
    int64_t ms = static_cast<int64_t>(seconds) * 1000;
    // The long token must be tested first because "%d" also matches the start of "%dd"; the hour,
    // minute and second pairs follow the same order.
    if (Contains(format, "%dd")) {
        std::string days = std::to_string(d);
        // 863999 is one second short of ten days, so this pads exactly the one-digit day counts.
        if (seconds <= 863999) days.insert(0, 1, '0');
        ReplaceAll(format, "%dd", days);
        h %= 24;
    } else if (Contains(format, "%d")) {
        ReplaceAll(format, "%d", std::to_string(d));
        h %= 24;
    }
    if (Contains(format, "%hh")) {
        ReplaceAll(format, "%hh", Lead0(h));
        m %= 60;
    } else if (Contains(format, "%h")) {
        ReplaceAll(format, "%h", std::to_string(h));
        m %= 60;
    }
    if (Contains(format, "%mm")) {
        ReplaceAll(format, "%mm", Lead0(m));
        s %= 60;
    } else if (Contains(format, "%m")) {
        ReplaceAll(format, "%m", std::to_string(m));
        s %= 60;
    }
    if (Contains(format, "%ss")) {
        ReplaceAll(format, "%ss", Lead0(s));
        ms %= 1000;
    } else if (Contains(format, "%s")) {
        ReplaceAll(format, "%s", std::to_string(s));
        ms %= 1000;
    }
    if (Contains(format, "ms")) ReplaceAll(format, "%ms", std::to_string(ms));
    return format;
}

int64_t Utils::TotalSeconds() {
    const double seconds = (DateTime::UtcNow() - kUtcEpoch).TotalSeconds();
    // Rounds to the nearest second instead of cutting off, so the result can run up to half a
    // second ahead of the clock.
    return static_cast<int64_t>(std::nearbyint(seconds)); // halves to even
}

DateTime Utils::ParseTime(int64_t seconds) {
    return kUtcEpoch.AddTicks(seconds * TimeSpan::TicksPerSecond);
}

DateTime Utils::ParseTimeMilliSecond(int64_t milliseconds) {
    return kUtcEpoch.AddTicks(milliseconds * TimeSpan::TicksPerMillisecond);
}

DateTime Utils::ParseTimeFromNow(int64_t countdown) {
    return DateTime::UtcNow().AddTicks(countdown * TimeSpan::TicksPerSecond);
}

int64_t Utils::GetDayBySeconds(int64_t seconds) {
    // With Unix seconds the day changes at midnight UTC, not at local midnight.
    return seconds / 86400;
}

int64_t Utils::GetDayInterval(int64_t seconds1, int64_t seconds2) {
    // Counts day boundaries rather than elapsed time: 86399 and 86400 are one second apart but
    // give 1, so IsSameDay is false for them.
    return std::llabs(GetDayBySeconds(seconds1) - GetDayBySeconds(seconds2));
}

bool Utils::IsSameDay(int64_t seconds1, int64_t seconds2) {
    return GetDayInterval(seconds1, seconds2) == 0;
}

std::string Utils::GetTimeStampDateString(double timeStamp, std::string_view format) {
    const int64_t nowSeconds = DateTime::UtcNow().TicksSince1970() / TimeSpan::TicksPerSecond;
    // The offset is the one in force now, not at the moment shown, so a time from the other side
    // of a daylight saving change is displayed with today's offset.
    const int offset = Engine::WallClock::LocalOffsetSeconds(nowSeconds);
    const DateTime shown =
        DateTime::FromTicks(0, DateTimeKind::Local).AddSeconds(offset).AddMilliseconds(timeStamp);
    return shown.ToString(format);
}

DateTime Utils::ConvertTime(std::string_view timestring, const DateTime& defaultTime) {
    auto parsed = DateTime::Parse(timestring);
    // Text that does not parse yields the default instead of an error.
    return parsed ? *parsed : defaultTime;
}

std::string Utils::GetMonthName(int month) {
    static const char* kNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : "error";
}

std::string Utils::RemoveEmoji(const std::string& text, const std::string& pattern) {
    // The pattern is compiled on each call, and a malformed one throws std::regex_error.
    return std::regex_replace(text, std::regex(pattern, std::regex::ECMAScript), "");
}

std::string Utils::Validate(const std::string& text) {
    std::string out;
    // ForEach reports a malformed byte as U+FFFD with a single byte, while a genuine U+FFFD spans
    // three. The size test tells them apart, so the real character is kept.
    Utf8::ForEach(text, [&](char32_t c, std::string_view bytes) {
        // A malformed byte is not text either.
        if (!IsOther(c) &&
            !(c == 0xFFFD && bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) >= 0x80))
            out.append(bytes);
    });
    return out;
}

std::string Utils::ValidateEx(const std::string& text) {
    // The two filters were written for emoji, but their "\u" escapes take four digits, so the
    // classes they keep are ranges of 16-bit units: [U+0030, U+1F5F] survives both.
    std::string out;
    Utf8::ForEach(text, [&](char32_t c, std::string_view bytes) {
        // The lower bound also drops spaces and the ASCII punctuation before '0': "a b-1" becomes
        // "ab1". Malformed bytes arrive as U+FFFD and fall above the upper bound.
        if (c >= 0x30 && c <= 0x1F5F) out.append(bytes);
    });
    return out;
}

} // namespace Framework::Utils
