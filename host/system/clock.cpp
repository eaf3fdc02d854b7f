/*
 * Gives the local wall-clock time, or a fixed moment held in one process-wide variable that nested
 * clocks swap out and put back.
 */
#include "host/system/clock.hpp"

#include <algorithm>
#include <ctime>
#include <utility>

namespace qel::host {
namespace {

constexpr int firstCalendarYear = 1900;
// A leap second may be reported as 60; it is shown as 59.
constexpr int lastSecond = 59;
constexpr long nanosecondsPerMillisecond = 1'000'000;

std::optional<LocalTime> fixedTime;

} // namespace

LocalTime CurrentTime()
{
    if (fixedTime)
        return *fixedTime;

    timespec now{};
    std::tm fields{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0 || !localtime_r(&now.tv_sec, &fields))
        return {};
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 125 and 0 give January 2025.
    return {.year = firstCalendarYear + fields.tm_year,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = std::min(fields.tm_sec, lastSecond),
            .millisecond = static_cast<int>(now.tv_nsec / nanosecondsPerMillisecond)};
}

FixedClock::FixedClock(const LocalTime& time) : outer(std::exchange(fixedTime, time)) {}

FixedClock::~FixedClock()
{
    fixedTime = outer;
}

} // namespace qel::host
