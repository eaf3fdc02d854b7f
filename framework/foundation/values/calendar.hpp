#pragma once

#include <cstdint>
#include <optional>

// Arithmetic on days and times. It knows nothing of locales, languages or data objects.

namespace qel {

inline constexpr int daysPerWeek = 7;
inline constexpr int monthsPerYear = 12;
inline constexpr int hoursPerDay = 24;
inline constexpr int millisecondsPerSecond = 1000;
inline constexpr int millisecondsPerMinute = 60 * millisecondsPerSecond;
inline constexpr int millisecondsPerHour = 60 * millisecondsPerMinute;
inline constexpr int millisecondsPerDay = hoursPerDay * millisecondsPerHour;

/// Months and days count from 1. The year before 1 is 0.
struct CalendarDate {
    std::int64_t year = 0;
    std::int64_t month = 0;
    std::int64_t day = 0;

    /// The year as it is shown, where there is no year 0.
    std::int64_t ShownYear() const { return year == 0 && month != 0 ? -1 : year; }

    bool operator==(const CalendarDate&) const = default;
};

struct TimeOfDay {
    std::int64_t hour = 0;
    std::int64_t minute = 0;
    std::int64_t second = 0;
    std::int64_t millisecond = 0;

    std::int64_t Milliseconds() const;
};

/// A Julian day number, in which day 0 is 1 January 4713 BC, and the time since that day's midnight.
struct Moment {
    std::int32_t julianDay = 0;
    std::int32_t milliseconds = 0;

    /// Carries whole days out of the milliseconds; nothing when the day is beyond 32 bits.
    static std::optional<Moment> Normalized(std::int64_t julianDay, std::int64_t milliseconds);

    bool Empty() const { return julianDay == 0 && milliseconds < 0; }
    /// The milliseconds, with the empty moment counting as midnight.
    int SinceMidnight() const { return milliseconds < 0 ? 0 : milliseconds; }
    TimeOfDay Time() const;
    /// 0 is Sunday.
    int DayOfWeek() const;

    bool operator==(const Moment&) const = default;
};

/// No date and no time.
inline constexpr Moment emptyMoment{0, -1};

enum class TimeDirection : int { Backward = -1, Forward = 1 };

/// 0 is Sunday.
int Weekday(std::int64_t julianDay);

/// Moves by the span's days and milliseconds; nothing when that leaves the days a moment holds.
std::optional<Moment> Shifted(Moment start, Moment span, TimeDirection direction);

/// The Julian calendar up to a day of change, and the Gregorian one after it.
class Calendar {
public:
    /// The gap is how far the date leaps from the last Julian day to the first Gregorian one.
    constexpr Calendar(std::int64_t lastJulianDay, int gap) : lastJulianDay(lastJulianDay), gap(gap) {}

    /// Months and days beyond their range run on into the next or the previous ones.
    std::int64_t DayNumber(CalendarDate date) const;
    /// The same, except that a date without year and month holds a day number as its day.
    std::int64_t DayNumberOrCount(CalendarDate date) const;
    /// As `DayNumberOrCount`, where all zeros make the empty moment; nothing for a day beyond 32 bits.
    std::optional<Moment> MomentOf(CalendarDate date, std::int64_t milliseconds) const;

    CalendarDate DateOfDay(std::int64_t dayNumber) const;
    /// All zero for the empty moment.
    CalendarDate DateOf(Moment moment) const { return moment.Empty() ? CalendarDate() : DateOfDay(moment.julianDay); }

    /// Moves by as many years, months and days as the offset's date lies after 1 January of the year 1, and by its
    /// time. An offset on day 0 is only a time. The empty moment counts as the year, month and day 0. Nothing when
    /// that leaves the days a moment holds.
    std::optional<Moment> Advanced(Moment start, Moment offset, TimeDirection direction) const;

private:
    std::int64_t lastJulianDay;
    int gap;
};

// These three follow the Gregorian rule for every year.
bool IsLeapYear(std::int64_t year);
/// 0 for what is not a month.
int DaysInMonth(std::int64_t year, std::int64_t month);
int DayOfYear(CalendarDate date);

} // namespace qel
