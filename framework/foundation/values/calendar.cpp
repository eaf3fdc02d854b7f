/*
 * Converts between calendar dates, day numbers and moments, a moment being a day number with the
 * milliseconds since midnight. Calendar applies the Julian rules up to its change-over and the
 * Gregorian ones after it. DayNumber accepts months and days out of range and carries them into
 * neighbouring months and years, which Advanced relies on when it adds the parts of an offset.
 * Moment::Normalized carries surplus time into days and answers nullopt when the day does not fit
 * 32 bits.
 */
#include "foundation/values/calendar.hpp"

// The conversions count years from 1 March, which puts the leap day last and makes the months repeat their lengths
// in runs of five.

namespace qel {
namespace {

constexpr int monthLengths[monthsPerYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int february = 2;
constexpr int march = 3;

constexpr int daysPerFiveMonths = 153;
constexpr int daysPerFourYears = 1461;
constexpr int daysPerFourCenturies = 146097;

// The day numbers of 1 March of the year 0.
constexpr int julianOrigin = 1721118;
constexpr int gregorianOrigin = 1721120;

// Rounds down, for positive divisors only: -1 by 4 gives -1, where plain division gives 0 and
// would misplace dates before the year 0.
constexpr std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor)
{
    return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
}

constexpr std::int64_t FloorModulo(std::int64_t dividend, std::int64_t divisor)
{
    return dividend - FloorDivide(dividend, divisor) * divisor;
}

constexpr std::int64_t DaysBeforeYear(std::int64_t year)
{
    return FloorDivide(year * daysPerFourYears, 4);
}

// Five months from March have 31, 30, 31, 30 and 31 days, 153 together. Adding 2 makes the
// rounding fall right: 1, 2 and 3 months give 31, 61 and 92 days.
constexpr std::int64_t DaysBeforeMonth(std::int64_t monthsSinceMarch)
{
    return (monthsSinceMarch * daysPerFiveMonths + 2) / 5;
}

/// How many leap days of the Julian calendar the Gregorian one has left out after that many centuries.
constexpr std::int64_t OmittedLeapDays(std::int64_t centuries)
{
    return centuries - FloorDivide(centuries, 4);
}

} // namespace

std::int64_t TimeOfDay::Milliseconds() const
{
    return hour * millisecondsPerHour + minute * millisecondsPerMinute + second * millisecondsPerSecond + millisecond;
}

std::optional<Moment> Moment::Normalized(std::int64_t julianDay, std::int64_t milliseconds)
{
    // The time may be negative or exceed a day: -1 gives the last millisecond of the day before.
    const std::int64_t day = julianDay + FloorDivide(milliseconds, millisecondsPerDay);
    if (day < INT32_MIN || day > INT32_MAX)
        return std::nullopt;
    return Moment{static_cast<std::int32_t>(day),
                  static_cast<std::int32_t>(FloorModulo(milliseconds, millisecondsPerDay))};
}

TimeOfDay Moment::Time() const
{
    const int time = SinceMidnight();
    return {time / millisecondsPerHour, time % millisecondsPerHour / millisecondsPerMinute,
            time % millisecondsPerMinute / millisecondsPerSecond, time % millisecondsPerSecond};
}

int Moment::DayOfWeek() const
{
    return Weekday(julianDay);
}

int Weekday(std::int64_t julianDay)
{
    // Day 0 is a Monday and Sunday counts as 0, so day 2451545, 1 January 2000, gives 6 for
    // Saturday.
    constexpr std::int64_t weekdayOfDayZero = 1;
    return static_cast<int>(FloorModulo(julianDay + weekdayOfDayZero, daysPerWeek));
}

std::optional<Moment> Shifted(Moment start, Moment span, TimeDirection direction)
{
    const auto sign = static_cast<std::int64_t>(direction);
    return Moment::Normalized(start.julianDay + sign * span.julianDay,
                              start.SinceMidnight() + sign * span.SinceMidnight());
}

std::int64_t Calendar::DayNumber(CalendarDate date) const
{
    // January and February belong to the year that began the March before: January 2000 is month
    // 10 of 1999. Month 0 likewise becomes December of the previous year.
    const std::int64_t year = date.year + FloorDivide(date.month - march, monthsPerYear);
    const std::int64_t month = FloorModulo(date.month - march, monthsPerYear);
    const std::int64_t days = DaysBeforeYear(year) + DaysBeforeMonth(month) + date.day - 1;
    // The number by the Julian rules is worked out first and itself decides which calendar
    // applies.
    if (julianOrigin + days < lastJulianDay + gap)
        return julianOrigin + days;
    return gregorianOrigin + days - OmittedLeapDays(FloorDivide(year, 100));
}

std::int64_t Calendar::DayNumberOrCount(CalendarDate date) const
{
    return date.year == 0 && date.month == 0 ? date.day : DayNumber(date);
}

std::optional<Moment> Calendar::MomentOf(CalendarDate date, std::int64_t milliseconds) const
{
    const std::optional<Moment> moment = Moment::Normalized(DayNumberOrCount(date), milliseconds);
    return date == CalendarDate() && moment == Moment() ? emptyMoment : moment;
}

CalendarDate Calendar::DateOfDay(std::int64_t dayNumber) const
{
    std::int64_t days = dayNumber - julianOrigin;
    if (dayNumber > lastJulianDay) {
        days = dayNumber - gregorianOrigin;
        // Adding the omitted leap days puts Gregorian days on the Julian scale, so that the steps
        // below serve both calendars. For day 2451545, 730425 days lie in century 19, and 15 are
        // added.
        days += OmittedLeapDays(FloorDivide(4 * days + 3, daysPerFourCenturies));
    }

    // The 3 keeps a leap day in the year it ends: 1460 days give 5843 / 1461 = 3, then 365 days
    // since March, month 11 and day 29, which is 29 February of the year 4.
    const std::int64_t year = FloorDivide(4 * days + 3, daysPerFourYears);
    const std::int64_t daysSinceMarch = days - DaysBeforeYear(year);
    const std::int64_t monthsSinceMarch = (5 * daysSinceMarch + 2) / daysPerFiveMonths;
    const std::int64_t monthsSinceJanuary = monthsSinceMarch + march - 1;
    return {year + monthsSinceJanuary / monthsPerYear, monthsSinceJanuary % monthsPerYear + 1,
            daysSinceMarch - DaysBeforeMonth(monthsSinceMarch) + 1};
}

std::optional<Moment> Calendar::Advanced(Moment start, Moment offset, TimeDirection direction) const
{
    if (offset.julianDay == 0)
        return Shifted(start, offset, direction);

    const auto sign = static_cast<std::int64_t>(direction);
    // An offset with days is coded as a date whose parts are each one more than the amount: 1
    // February of the year 2 means one year and one month. The sum may be no real date; 31 January
    // and one month make 31 February, which DayNumber counts on to 3 March in a common year.
    const CalendarDate step = DateOfDay(offset.julianDay);
    CalendarDate date = DateOf(start);
    date.year += sign * (step.year - 1);
    date.month += sign * (step.month - 1);
    date.day += sign * (step.day - 1);
    const std::int64_t time = start.SinceMidnight() + sign * offset.SinceMidnight();
    // From the empty moment, the date is made from the offset's parts as though they had been given.
    return start.Empty() ? MomentOf(date, time) : Moment::Normalized(DayNumber(date), time);
}

bool IsLeapYear(std::int64_t year)
{
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

int DaysInMonth(std::int64_t year, std::int64_t month)
{
    if (month < 1 || month > monthsPerYear)
        return 0;
    return monthLengths[month - 1] + (month == february && IsLeapYear(year) ? 1 : 0);
}

int DayOfYear(CalendarDate date)
{
    int days = static_cast<int>(date.day);
    // For 1 March 2024 this adds 31 and 29 to 1, giving 61.
    for (int month = 1; month < date.month; ++month)
        days += DaysInMonth(date.year, month);
    return days;
}

} // namespace qel
