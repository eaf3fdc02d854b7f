/*
 * Checks the conversion between dates and Julian day numbers in both directions. Gregorian days
 * are compared one by one with std::chrono, while Julian dates and the days around the change of
 * calendar come from written-out pairs.
 */
#include "foundation/values/calendar.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace qel {
namespace {

// The first argument is the number of the last Julian day, 4 October 1582; the second is the step
// in the date to the next day, 4 + 11 = 15.
constexpr Calendar roman(2299160, 11);

TEST(Calendar, AgreesWithTheStandardLibraryOnEveryGregorianDay)
{
    using namespace std::chrono;
    // The Julian day number of 1 January 1970, from which sys_days counts.
    constexpr int unixEpoch = 2440588;
    const sys_days last = 9999y / December / 31;
    for (sys_days today = 1582y / October / 15; today <= last; today += days(1)) {
        const year_month_day expected(today);
        const CalendarDate date{int(expected.year()), unsigned(expected.month()), unsigned(expected.day())};
        const auto number = static_cast<int>(today.time_since_epoch().count() + unixEpoch);
        if (roman.DayNumber(date) != number || roman.DateOfDay(number) != date ||
            Moment{number, 0}.DayOfWeek() != int(weekday(today).c_encoding()))
            FAIL() << date.year << '-' << date.month << '-' << date.day;
    }
}

TEST(Calendar, KnowsJulianDaysAndSkipsTheGap)
{
    const std::pair<CalendarDate, int> days[] = {
        {{-4713, 12, 31}, -1},    {{-4712, 1, 1}, 0},       {{0, 12, 31}, 1721423},    {{1, 1, 1}, 1721424},
        {{1500, 2, 29}, 2268992}, {{1582, 10, 4}, 2299160}, {{1582, 10, 15}, 2299161},
    };
    for (const auto& [date, number] : days) {
        EXPECT_EQ(roman.DayNumber(date), number);
        EXPECT_EQ(roman.DateOfDay(number), date) << number;
    }
    // A date inside the gap goes on with the Julian count, so 5 October gets the number of 15
    // October.
    EXPECT_EQ(roman.DayNumber({1582, 10, 5}), 2299161);
}

TEST(Calendar, ALaterChangeKeepsTheJulianCalendarUntilThen)
{
    constexpr Calendar british(2361221, 12);
    EXPECT_EQ(british.DayNumber({1752, 9, 2}) + 1, british.DayNumber({1752, 9, 14}));
    // 1700 is a leap year in the Julian calendar but not in the Gregorian, so this day exists only
    // before the change.
    EXPECT_EQ(british.DateOfDay(british.DayNumber({1700, 2, 29})), (CalendarDate{1700, 2, 29}));
}

} // namespace
} // namespace qel
