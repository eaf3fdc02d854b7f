/*
 * Turns the console's millisecond clock into seconds with a remainder, and into the time passed
 * since a reference point that can be moved.
 */
#include "platform/events/clock.hpp"

#include "host/console/console.hpp"

#include <algorithm>
#include <limits>

namespace qel {

namespace {

constexpr int millisecondsPerSecond = 1000;

host::Milliseconds referenceTime = 0;

} // namespace

void ClockRead(std::int64_t& seconds, int& milliseconds)
{
    const host::Milliseconds now = host::ProcessConsole().Now();
    seconds = now / millisecondsPerSecond;
    milliseconds = static_cast<int>(now % millisecondsPerSecond);
}

void ResetClock()
{
    referenceTime = host::ProcessConsole().Now();
}

std::uint32_t ElapsedTime()
{
    const host::Milliseconds elapsed = host::ProcessConsole().Now() - referenceTime;
    // Clamping stops a long run from wrapping round to a small number; 4294967295 ms is about 49.7
    // days.
    return std::clamp<host::Milliseconds>(elapsed, 0, std::numeric_limits<std::uint32_t>::max());
}

} // namespace qel
