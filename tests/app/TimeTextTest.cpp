/*
 * Checks the helpers that turn seconds, time spans and Unix times into text and back, mostly
 * through tables of input and expected output. Tests that depend on the current time or the local
 * zone pin both first. Several helpers look alike but differ in padding, in the treatment of
 * negative input and in whether they answer in UTC or local time, and the expected values fix
 * those differences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClockFixture.h"
#include "src/app/CommonUtil.h"
#include "src/app/DateTimeUtil.h"
#include "src/app/Utils.h"

namespace {

using Framework::Utils::Utils;
using Tavrin::Scripts::Common::DateTimeUtil;

TEST(DurationTextTest, ShortCountdowns) {
    // The hour field appears from 3600 s on. A negative count loses its sign, so -65 reads like
    // 65.
    struct Case {
        int64_t seconds;
        const char* want;
    } cases[] = {
        {59, "00:59"},
        {0, "00:00"},
        {3599, "59:59"},
        {3600, "01:00:00"},
        {3725, "01:02:05"},
        // A day or more keeps its days as hours instead of reading as a short countdown.
        {86400, "24:00:00"},
        {90000, "25:00:00"},
        {-65, "01:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTimeUtil::ShortSecondsToString(c.seconds), c.want) << c.seconds;
}

TEST(DurationTextTest, LongDurationsShowDaysAndHours) {
    // From one day up the text holds days and hours, and the 30 minutes are dropped; below a day
    // it is a plain clock.
    EXPECT_EQ(DateTimeUtil::TimeSpanToString(TimeSpan::Make(1, 5, 30, 0)), "1天5小时");
    EXPECT_EQ(DateTimeUtil::TimeSpanToString(TimeSpan::Make(0, 23, 59, 59)), "23:59:59");
    EXPECT_EQ(DateTimeUtil::TimeSpanToString(TimeSpan::Make(12, 0, 0, 0)), "12天0小时");
}

TEST(DurationTextTest, SecondToTimeFormatAndTheCompactForm) {
    // Zero and negative input give "00:00" on the clock but an empty compact text. In the compact
    // form seconds after minutes are padded to two digits, as in "1M05S", while minutes are not,
    // as in "1H2M05S".
    struct Case {
        int seconds;
        const char *clock, *compact;
    } cases[] = {
        {59, "00:59", "59S"},          {3599, "59:59", "59M59S"}, {3600, "01:00:00", "1H"},
        {360000, "100:00:00", "100H"}, {-5, "00:00", ""},         {3725, "01:02:05", "1H2M05S"},
        {65, "01:05", "1M05S"},        {0, "00:00", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonUtil::SecondToTimeFormat(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(CommonUtil::TimeFormat(c.seconds), c.compact) << c.seconds;
    }
    EXPECT_EQ(CommonUtil::fillFormat(5), "05");
    EXPECT_EQ(CommonUtil::fillFormat(123), "123");
}

TEST(DurationTextTest, TimePatternsLeaveAbsentUnitsAsTotals) {
    EXPECT_EQ(Utils::GetTimeString("%hh:%mm:%ss", 3725), "01:02:05");
    // Without %hh the hour folds into the minutes: 3725 = 62 * 60 + 5.
    EXPECT_EQ(Utils::GetTimeString("%mm:%ss", 3725), "62:05");
    // 90061 is one day, one hour, one minute and one second; the pattern has no place for the last
    // second, so it is lost.
    EXPECT_EQ(Utils::GetTimeString("%dd %hh:%mm", 90061), "01 01:01");
    EXPECT_EQ(Utils::GetTimeString("%mm:%ss.%ms", 62), "01:02.0");
}

TEST(DateTextTest, UnixTimesDaysAndMonths) {
    // 08:00 UTC with an offset of eight hours is 16:00 local, so a result in the wrong zone shows
    // up at once.
    PinnedClock clock(DateTime(2024, 3, 5, 8, 0, 0, DateTimeKind::Utc), 8 * 3600);
    DateTime local = DateTimeUtil::UnixSecondsToDateTime(1709596800); // 2024-03-05 00:00 UTC
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-05 08:00:00");
    // ParseTime stays in UTC, unlike UnixSecondsToDateTime above, which adds the eight hours to
    // the same input.
    EXPECT_EQ(Utils::ParseTime(1709596800).ToString(), "2024-03-05 00:00:00");
    EXPECT_EQ(Utils::ParseTimeMilliSecond(1500).Millisecond(), 500);
    EXPECT_EQ(Utils::ParseTimeFromNow(60).ToString("HH:mm"), "08:01");
    EXPECT_EQ(Utils::GetTimeStampDateString(1709596800000.0), "2024-03-05 08:00:00");
    // 1709596800 + 8 * 3600 = 1709625600, the pinned UTC time without the local offset.
    EXPECT_EQ(Utils::TotalSeconds(), 1709625600);
    EXPECT_EQ(CommonUtil::GetTimeStamp(), 1709625600);

    // One second apart, but midnight lies between, so the interval counts calendar days.
    EXPECT_EQ(Utils::GetDayInterval(86399, 86400), 1);
    EXPECT_TRUE(Utils::IsSameDay(0, 86399));
    EXPECT_EQ(Utils::GetMonthName(0), "error");
    EXPECT_EQ(Utils::GetMonthName(13), "error");
    EXPECT_EQ(Utils::GetMonthName(3), "March");
}

TEST(DateTextTest, WeekdayOfTheSameWeek) {
    const DateTime wednesday(2024, 3, 6, 15, 30, 0); // a Wednesday
    const DateTime sunday(2024, 3, 10, 9, 0, 0);
    EXPECT_EQ(DateTimeUtil::GetDateTimeOfWeekDay(wednesday, DayOfWeek::Monday).ToString(),
              "2024-03-04 00:00:00");
    EXPECT_EQ(DateTimeUtil::GetDateTimeOfWeekDay(wednesday, DayOfWeek::Sunday).ToString(),
              "2024-03-03 00:00:00");
    // For a Sunday the week runs from the Monday before it to the Sunday itself, while for the
    // Wednesday above, Sunday is the day before Monday. The time of day is dropped in both cases.
    EXPECT_EQ(DateTimeUtil::GetDateTimeOfWeekDay(sunday, DayOfWeek::Monday).ToString(),
              "2024-03-04 00:00:00");
    EXPECT_EQ(DateTimeUtil::GetDateTimeOfWeekDay(sunday, DayOfWeek::Saturday).ToString(),
              "2024-03-09 00:00:00");
    EXPECT_EQ(DateTimeUtil::GetDateTimeOfWeekDay(sunday, DayOfWeek::Sunday).ToString(),
              "2024-03-10 00:00:00");
}

TEST(DateTextTest, ConvertTimeFallsBackOnTextsItCannotRead) {
    const DateTime fallback(2000, 1, 1);
    EXPECT_EQ(Utils::ConvertTime("2024-03-05 10:20:30", fallback).ToString(), "2024-03-05 10:20:30");
    EXPECT_EQ(Utils::ConvertTime("03/05/2024", fallback).ToString(), "2024-03-05 00:00:00");
    // The third text has a valid form but names a day that does not exist, and the fourth has an
    // hour out of range; neither is rolled over into a later date.
    for (const char* bad : {"", "tomorrow", "2024-02-30", "2024-03-05 25:00"})
        EXPECT_EQ(Utils::ConvertTime(bad, fallback), fallback) << bad;
}

} // namespace
