#pragma once

#include <cstdint>

namespace qel {

/// Reads the console's clock, which starts with the program and is not changed by setting the date.
void ClockRead(std::int64_t& seconds, int& milliseconds);

/// Makes `ElapsedTime` count from now, and no longer from the start of the program.
void ResetClock();

/// Milliseconds since the start; it stays at its highest value after 49 days.
std::uint32_t ElapsedTime();

} // namespace qel
